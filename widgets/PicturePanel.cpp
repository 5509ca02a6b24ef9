/*
 * Paints one held bitmap on a buffered window, scaled by the panel's fit mode. Each SetPicture
 * stores the bitmap with its density (picture pixels per toolkit unit) and asks for a repaint.
 * OnPaint clears to the parent's background colour and then draws through Scale, which works from
 * the picture's size in units given by PictureSize. Scale is public so that callers can map
 * pointer positions back onto the picture.
 */
#include "widgets/PicturePanel.h"

#include <algorithm>

#include <wx/dcbuffer.h>

// A full repaint on resize is needed because the scale and the centring both depend on the client
// size.
PicturePanel::PicturePanel(wxWindow* parent, const wxSize& size, Fit fit, long style,
                           const wxString& name)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, size, style | wxFULL_REPAINT_ON_RESIZE, name),
      m_fit(fit) {
    SetMinSize(size);
    // The paint handler clears the background itself, which the buffered DC needs to avoid
    // flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &PicturePanel::OnPaint, this);
}

void PicturePanel::SetPicture(const wxBitmap& picture) {
    m_picture = picture;
    // A user's bitmap counts one pixel per toolkit unit.
    m_density = 1.0;
    Refresh(false);
}

void PicturePanel::SetPicture(const wxBitmapBundle& pictures) {
    m_picture = pictures.GetBitmapFor(this);
    // Its density is applied here, whatever scale the bundle gave it.
    if (m_picture.IsOk()) m_picture.SetScaleFactor(1.0);
    const wxSize units = pictures.GetDefaultSize();
    // The density is the chosen bitmap's width over the bundle's default width: a 64-pixel bitmap
    // for a 32-unit default gives 2, while a missing bitmap or a zero default width gives 1.
    m_density = m_picture.IsOk() && units.x > 0 ? double(m_picture.GetWidth()) / units.x : 1.0;
    Refresh(false);
}

wxSize PicturePanel::PictureSize() const {
    // For example, a 200×100 bitmap at density 2 is 100×50 units.
    return wxSize(wxRound(m_picture.GetWidth() / m_density),
                  wxRound(m_picture.GetHeight() / m_density));
}

double PicturePanel::Scale() const {
    if (!m_picture.IsOk() || m_fit == Fit::Natural || m_fit == Fit::Centred) return 1.0;
    const wxSize area = GetClientSize();
    const wxSize picture = PictureSize();
    if (m_fit == Fit::FillWidth) {
        return picture.x > 0 ? double(area.x) / picture.x : 1.0;
    }
    // Both long-side modes compare the longer side with the panel's width only, never with its
    // height.
    const int longest = std::max(picture.x, picture.y);
    if (longest <= 0) return 1.0;
    if (m_fit == Fit::FillLongSide) return double(area.x) / longest;
    // ShrinkLongSide: a 600-unit side in a 300-unit-wide panel gives 0.5, and a 200-unit side
    // stays at 1.
    return longest > area.x ? double(area.x) / longest : 1.0;
}

void PicturePanel::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    if (!m_picture.IsOk()) return;
    wxSize at(0, 0);
    // The centring offset is in units; it goes negative when the picture is larger than the panel.
    if (m_fit == Fit::Centred) at = (GetClientSize() - PictureSize()) / 2;
    // Drawn in picture pixels: at a density of 2 each lands on one pixel of the screen.
    const double scale = Scale() / m_density;
    dc.SetUserScale(scale, scale);
    // The offset is multiplied by the density because the user scale divides it back: at density
    // 2, an offset of 10 units becomes 20, and it is drawn at 20 × 0.5 = 10 units.
    dc.DrawBitmap(m_picture, wxRound(at.x * m_density), wxRound(at.y * m_density), true);
}
