#pragma once

#include <wx/stattext.h>

// A label in blue text, as the program shows names and values it wants noticed.
wxStaticText* CreateBlueLabel(wxWindow* parent, const wxString& text, long style,
                              const wxString& name);
