#pragma once

#include <wx/bitmap.h>
#include <wx/window.h>

// A plain area that shows one picture at its own scale from the top-left corner. GTK keeps no
// drawing made outside a paint event, so the picture is held here and drawn on every paint.
class PictureArea : public wxWindow {
public:
    PictureArea(wxWindow* parent, const wxString& name, const wxSize& size,
                long style = wxBORDER_NONE);

    void SetPicture(const wxBitmap& picture);
    const wxBitmap& Picture() const { return m_picture; }

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap m_picture;
};
