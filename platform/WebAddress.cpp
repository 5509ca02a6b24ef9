#include "platform/WebAddress.h"

#include <wx/utils.h>

bool OpenWebAddress(const wxString& address) {
    const wxString url = address.Contains("://") ? address : "https://" + address;
    return wxLaunchDefaultBrowser(url);
}
