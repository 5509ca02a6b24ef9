#pragma once

#include <wx/string.h>

class wxStaticText;
class wxWindow;

// A text shown as a web link: blue, underlined, with the hand pointer. The caller binds the
// left-button release that opens it.
wxStaticText* CreateLinkText(wxWindow* parent, const wxString& label, const wxString& name);
