/*
 * Sets LANG, installs the program's translations, and clears the global translations at scope end.
 */
#include "tests/support/ScopedLanguage.h"

#include <wx/translation.h>

#include "core/LanguageSetup.h"

ScopedLanguage::ScopedLanguage(const char* lang) : m_lang("LANG", lang) {
    InstallTranslations(m_locale);
}

ScopedLanguage::~ScopedLanguage() {
    wxTranslations::Set(nullptr);
}
