/*
 * Makes a static text look like a link through its colour, underline and hand cursor; clicking it
 * does nothing until the caller binds a handler.
 */
#include "widgets/LinkText.h"

#include <wx/stattext.h>

wxStaticText* CreateLinkText(wxWindow* parent, const wxString& label, const wxString& name) {
    auto* link =
        new wxStaticText(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, name);
    link->SetForegroundColour(*wxBLUE);
    // The label's own font is copied so that only the underline changes.
    wxFont font = link->GetFont();
    font.SetUnderlined(true);
    link->SetFont(font);
    link->SetCursor(wxCursor(wxCURSOR_HAND));
    return link;
}
