#pragma once

#include <wx/string.h>

// The pages the help links open. An address without a scheme is a web address.
struct WebAddresses {
    wxString docSite;
    wxString docSiteCopy;  // the help animation's own copy of the documentation address
    wxString gallerySite;
    wxString registerPage;
    wxString uploadHelp;
    wxString supportPage;
    wxString ocrHelp;
    wxString imageEditHelp;

    static WebAddresses Fixed();
};
