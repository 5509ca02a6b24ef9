#include "widgets/PicturePanel.h"

#include <algorithm>

#include <wx/dcbuffer.h>

PicturePanel::PicturePanel(wxWindow* parent, const wxSize& size, Fit fit, long style,
                           const wxString& name)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, size, style | wxFULL_REPAINT_ON_RESIZE, name),
      m_fit(fit) {
    SetMinSize(size);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &PicturePanel::OnPaint, this);
}

void PicturePanel::SetPicture(const wxBitmap& picture) {
    m_picture = picture;
    Refresh(false);
}

double PicturePanel::Scale() const {
    if (!m_picture.IsOk() || m_fit == Fit::Natural) return 1.0;
    const wxSize area = GetClientSize();
    if (m_fit == Fit::FillWidth) {
        return m_picture.GetWidth() > 0 ? double(area.x) / m_picture.GetWidth() : 1.0;
    }
    const int longest = std::max(m_picture.GetWidth(), m_picture.GetHeight());
    if (longest <= 0) return 1.0;
    if (m_fit == Fit::FillLongSide) return double(area.x) / longest;
    return longest > area.x ? double(area.x) / longest : 1.0;
}

void PicturePanel::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    if (!m_picture.IsOk()) return;
    const double scale = Scale();
    dc.SetUserScale(scale, scale);
    dc.DrawBitmap(m_picture, 0, 0, true);
}
