#pragma once

#include <wx/string.h>

// An address with its scheme: one without a scheme is taken as a web address.
wxString WebUrl(const wxString& address);

// Opens an address in the default browser.
bool OpenWebAddress(const wxString& address);
