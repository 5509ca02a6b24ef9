#include "image/ImageEditDialog.h"

// Placeholder until the editor work lands.
ImageEditDialog::ImageEditDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                 const wxPoint& pos, const wxSize& size)
    : wxDialog(parent, id, title, pos, size) {}
