#include "dialogs/AboutDialog.h"

// Placeholder until the dialog work lands.
AboutDialog::AboutDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
       const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style) {}
