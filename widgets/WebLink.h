#pragma once

#include <wx/string.h>

class wxHyperlinkCtrl;
class wxWindow;

// A text shown as a web link that opens the address in the default browser when clicked; an
// address without a scheme is a web address.
wxHyperlinkCtrl* CreateWebLink(wxWindow* parent, const wxString& label, const wxString& address,
                               const wxString& name);
