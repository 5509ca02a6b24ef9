#include "core/LanguageSetup.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>

#include "base/Translate.h"
#include "core/EmbeddedTranslationsLoader.h"
#include "base/LanguageChoice.h"

void InstallTranslations(wxLocale& locale) {
    auto* translations = new wxTranslations;
    translations->SetLoader(new EmbeddedTranslationsLoader);
    wxTranslations::Set(translations);

    const int system = wxLocale::GetSystemLanguage();
    const wxString systemName = wxLocale::GetLanguageCanonicalName(system);
    if (ShowsChineseTexts(systemName)) return;

    // The catalog is picked for the language set now; the locale's own choice comes later.
    translations->SetLanguage(wxLANGUAGE_ENGLISH);
    translations->AddCatalog("Pictaro", wxLANGUAGE_CHINESE);
    // Generic English makes the toolkit try every English region until the C library knows
    // one (hundreds of failed lookups); a system that is English already names its own.
    const int english = IsEnglishLanguage(systemName) ? system : wxLANGUAGE_ENGLISH;
    if (!locale.Init(english, 0)) wxLogWarning(_("载入语言失败."));
}
