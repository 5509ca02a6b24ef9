/*
 * A window that holds one bitmap and repaints it over the parent's background colour on every
 * paint event; SetPicture only stores the bitmap and asks for a repaint.
 */
#include "image/PictureArea.h"

#include <wx/dcbuffer.h>

PictureArea::PictureArea(wxWindow* parent, const wxString& name, const wxSize& size, long style)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, size, style, name) {
    SetMinSize(size);
    // The buffered paint DC used in OnPaint needs this paint-only background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &PictureArea::OnPaint, this);
}

void PictureArea::SetPicture(const wxBitmap& picture) {
    m_picture = picture;
    Refresh(false);
}

void PictureArea::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    if (m_picture.IsOk()) dc.DrawBitmap(m_picture, 0, 0, true);
}
