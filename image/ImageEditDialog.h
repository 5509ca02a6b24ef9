#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include "frame/SelectionRect.h"

// The built-in editor: view, crop to the box's ratio, zoom into the box, make colours clear.
class ImageEditDialog : public wxDialog {
public:
    ImageEditDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                    const wxSize& size);

    void SetImage(const wxBitmap& image) { m_image = image; }
    void SetSelection(const SelectionRect& selection) { m_selection = selection; }
    const wxBitmap& GetImage() const { return m_image; }

private:
    wxBitmap m_image;
    SelectionRect m_selection;
};
