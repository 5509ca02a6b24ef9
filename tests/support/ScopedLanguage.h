#pragma once

#include <wx/intl.h>

#include "tests/support/TestFolders.h"

// The program's texts in one system language for one scope, set up as at start (English from
// the embedded catalog, Chinese as written).
class ScopedLanguage {
public:
    explicit ScopedLanguage(const char* lang);
    ~ScopedLanguage();

private:
    ScopedEnv m_all{"LC_ALL", nullptr};
    ScopedEnv m_messages{"LC_MESSAGES", nullptr};
    ScopedEnv m_language{"LANGUAGE", nullptr};
    ScopedEnv m_lang;
    wxLocale m_locale;
};
