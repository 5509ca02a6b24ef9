#pragma once

#include <wx/string.h>

// Opens an address in the default browser; one without a scheme is taken as a web address.
bool OpenWebAddress(const wxString& address);
