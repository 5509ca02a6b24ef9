#include "app/LanguageSetup.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>

#include "app/Translate.h"
#include "app/EmbeddedTranslationsLoader.h"
#include "app/LanguageChoice.h"

void InstallTranslations(wxLocale& locale) {
    auto* translations = new wxTranslations;
    translations->SetLoader(new EmbeddedTranslationsLoader);
    wxTranslations::Set(translations);

    const int system = wxLocale::GetSystemLanguage();
    if (ShowsChineseTexts(wxLocale::GetLanguageCanonicalName(system))) return;

    // The catalog is picked for the language set now; the locale's own choice comes later.
    translations->SetLanguage(wxLANGUAGE_ENGLISH);
    translations->AddCatalog("Pictaro", wxLANGUAGE_CHINESE);
    if (!locale.Init(wxLANGUAGE_ENGLISH, 0)) wxLogWarning(_("载入语言失败."));
}
