#pragma once

#include <wx/string.h>

// Whether a system language (canonical name such as "zh_CN") shows the texts as written, in
// Chinese; every other language, the script-only "zh-Hans"/"zh-Hant" included, gets English.
bool ShowsChineseTexts(const wxString& canonicalLanguage);

// Whether a system language is one of the English ones ("en", "en_GB", ...).
bool IsEnglishLanguage(const wxString& canonicalLanguage);
