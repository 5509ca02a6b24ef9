#pragma once

#include <wx/dialog.h>

class SettingDialog : public wxDialog {
public:
    SettingDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
       const wxSize& size, long style);
};
