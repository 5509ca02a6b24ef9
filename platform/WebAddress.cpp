#include "platform/WebAddress.h"

#include <wx/utils.h>

wxString WebUrl(const wxString& address) {
    return address.Contains("://") ? address : "https://" + address;
}

bool OpenWebAddress(const wxString& address) { return wxLaunchDefaultBrowser(WebUrl(address)); }
