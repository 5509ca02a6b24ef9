#pragma once

#include <wx/translation.h>

// Hands the catalogs compiled into the executable to the toolkit; domain D in language L is
// the resource named "D_L" in upper case ("PICTARO_EN").
class EmbeddedTranslationsLoader : public wxTranslationsLoader {
public:
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString& lang) override;
    wxArrayString GetAvailableTranslations(const wxString& domain) const override;
};
