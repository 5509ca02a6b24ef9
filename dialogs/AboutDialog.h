#pragma once

#include <wx/dialog.h>

class AboutDialog : public wxDialog {
public:
    AboutDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
       const wxSize& size, long style);
};
