#pragma once

#include <wx/translation.h>

// Source texts are UTF-8 whatever the C library's locale is, and so are the catalog's ids;
// the toolkit's own macro would convert them with the locale's encoding instead.
#define _(text) wxGetTranslation(wxString::FromUTF8(text))
// Marks a text for the catalog where it is kept as data and translated with _() when shown.
#define N_(text) text
