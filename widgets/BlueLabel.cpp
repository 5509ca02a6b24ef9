/*
 * Makes a static text label with blue foreground; the caller's parent window owns it.
 */
#include "widgets/BlueLabel.h"

wxStaticText* CreateBlueLabel(wxWindow* parent, const wxString& text, long style,
                              const wxString& name) {
    auto* label =
        new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, style, name);
    label->SetForegroundColour(*wxBLUE);
    return label;
}
