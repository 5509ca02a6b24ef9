#pragma once

#include <wx/dialog.h>

class PictaroConfig;
class wxButton;
class wxCheckBox;
class wxComboBox;
class wxSizer;

// The user settings. Every change is stored the moment it is made; there is nothing to confirm
// and closing the dialog undoes nothing.
class SettingDialog : public wxDialog {
public:
    SettingDialog(PictaroConfig& config, wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                  const wxSize& size, long style);

private:
    void BuildLayout();
    wxCheckBox* AddCheckBox(wxSizer* sizer, const wxString& label, const char* name);
    void BindEvents();
    void ConstructInitialize();

    void OnToggle(wxCheckBox* box, const char* key, int PictaroConfig::*member);
    void OnEditorChoice(wxCommandEvent& event);
    void OnCreateShortcut(wxCommandEvent& event);

    PictaroConfig& m_config;
    wxCheckBox* m_useClipboard = nullptr;
    wxCheckBox* m_useHotKey = nullptr;
    wxCheckBox* m_exportWhenCrop = nullptr;
    wxComboBox* m_editors = nullptr;
    wxButton* m_shortcut = nullptr;
};
