#pragma once

#include <wx/dialog.h>

#include "core/Setting.h"

class Settings;
class wxButton;
class wxCheckBox;
class wxComboBox;
class wxSizer;
class wxTextCtrl;
struct ProgramPaths;

// The user settings. Every change is stored the moment it is made; there is nothing to confirm
// and closing the dialog undoes nothing.
class SettingDialog : public wxDialog {
public:
    SettingDialog(Settings& settings, const ProgramPaths& paths, wxWindow* parent, wxWindowID id,
                  const wxString& title, const wxPoint& pos, const wxSize& size, long style);

private:
    void BuildLayout();
    void AddAutoUpdate(wxSizer* sizer);
    wxCheckBox* AddCheckBox(wxSizer* sizer, const wxString& label, const char* name);
    void BindEvents();
    void ConstructInitialize();

    void OnToggle(wxCheckBox* box, BoolSetting& setting);
    void OnEditorChoice(wxCommandEvent& event);
    void OnCreateShortcut(wxCommandEvent& event);
    void OnOcrKey(wxCommandEvent& event);

    Settings& m_settings;
    const ProgramPaths& m_paths;
    wxCheckBox* m_useClipboard = nullptr;
    wxCheckBox* m_useHotKey = nullptr;
    wxCheckBox* m_exportWhenCrop = nullptr;
    wxCheckBox* m_smoothScaling = nullptr;
    // Null in a build without self-update.
    wxCheckBox* m_autoUpdate = nullptr;
    wxComboBox* m_editors = nullptr;
    wxButton* m_shortcut = nullptr;
    // The online text recognition's credential, masked; empty for the offline engine.
    wxTextCtrl* m_ocrKey = nullptr;
};
