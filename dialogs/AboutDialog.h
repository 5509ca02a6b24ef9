#pragma once

#include <wx/dialog.h>

class wxSizer;
class wxStaticText;

// The program's name and version, the system it runs on, the toolkit and a support link.
class AboutDialog : public wxDialog {
public:
    // supportPage: the address the "Support Me" link opens.
    AboutDialog(const wxString& supportPage, wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                const wxSize& size, long style);

private:
    wxSizer* BuildInformationBlock();
    wxSizer* BuildSupportBlock(const wxString& supportPage);
    wxSizer* LabelledValue(const wxString& label, wxStaticText* value);

};
