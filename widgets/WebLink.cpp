/*
 * Creates a blue hyperlink control whose shown URL comes from WebUrl and whose click opens the
 * given address through OpenWebAddress.
 */
#include "widgets/WebLink.h"

#include <wx/hyperlink.h>

#include "platform/WebAddress.h"

wxHyperlinkCtrl* CreateWebLink(wxWindow* parent, const wxString& label, const wxString& address,
                               const wxString& name) {
    auto* link = new wxHyperlinkCtrl(parent, wxID_ANY, label, WebUrl(address), wxDefaultPosition,
                                     wxDefaultSize, wxHL_DEFAULT_STYLE, name);
    link->SetNormalColour(*wxBLUE);
    // Visited links stay blue as well, so the link looks the same after a click.
    link->SetVisitedColour(*wxBLUE);
    // Opened the way every other help address of the program is.
    link->Bind(wxEVT_HYPERLINK, [address](wxHyperlinkEvent&) { OpenWebAddress(address); });
    return link;
}
