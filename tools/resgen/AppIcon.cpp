#include "AppIcon.h"

#include <algorithm>
#include <cmath>

#include "Landscape.h"

namespace {

const wxColour kAccentLight(240, 84, 76);
const wxColour kAccentDark(206, 40, 40);
const wxColour kAccentBase(150, 22, 28);
const wxColour kShadow(40, 0, 0, 90);
const wxColour kMark(255, 255, 255);
const wxColour kCard(255, 255, 255);

int Pixels(double value) {
    return std::max(1, static_cast<int>(std::lround(value)));
}

// Round ends look finished on large icons but smear a one-pixel stroke on small ones.
constexpr int kRoundEndsFrom = 64;

}  // namespace

AppIcon::AppIcon(int size) : m_size(size) {
    m_margin = size / 32;
    m_depth = size >= 32 ? std::max(1, size / 64) : 0;
    const int tile = size - 2 * m_margin;
    m_radius = tile * 0.22;
    m_stroke = Pixels(tile * 0.065);
    m_markInset = m_margin + Pixels(tile * 0.16);
    m_arm = Pixels(tile * 0.25);
    m_pictureInset = m_markInset + m_stroke + Pixels(tile * 0.06);
}

wxImage AppIcon::Render() const {
    Canvas canvas(m_size, m_size);
    DrawTile(canvas);
    DrawCropMarks(canvas);
    DrawPicture(canvas);
    return canvas.ToImage(true);
}

void AppIcon::DrawTile(Canvas& canvas) const {
    const double side = m_size - 2 * m_margin;
    const wxRect2DDouble tile(m_margin, m_margin, side, side);
    if (m_margin > 0) {
        wxRect2DDouble shadow = tile;
        shadow.m_y += m_margin / 2.0;
        canvas.FillShadow(shadow, m_radius, m_margin, kShadow);
    }
    canvas.Fill(Shape::RoundRect(tile, m_radius), kAccentBase);
    const wxRect2DDouble face(m_margin, m_margin, side, side - m_depth);
    canvas.Fill(Shape::RoundRect(face, m_radius),
                Paint::Vertical(kAccentLight, kAccentDark, face.m_y, face.GetBottom()));
}

void AppIcon::DrawCropMarks(Canvas& canvas) const {
    // The marks frame the face, which is m_depth shorter than the tile.
    const double width = m_size - 2 * m_markInset;
    const wxRect2DDouble frame(m_markInset, m_markInset, width, width - m_depth);
    canvas.Fill(Shape::CornerMarks(frame, m_arm, m_stroke, m_size >= kRoundEndsFrom), kMark);
}

void AppIcon::DrawPicture(Canvas& canvas) const {
    const int side = m_size - 2 * m_pictureInset;
    // Centred on the face; an odd base height leaves the extra pixel below, keeping edges sharp.
    const int top = m_pictureInset - m_depth / 2;
    if (side == Landscape::kTinySide) {
        Landscape::DrawTiny(canvas, wxPoint(m_pictureInset, top));
        return;
    }
    const wxRect2DDouble card(m_pictureInset, top, side, side);
    // A white mat around the picture only pays off once there is room for it.
    const double mat = side >= 20 ? std::round(side * 0.07) : 0;
    const double radius = std::max(1.0, side * 0.12);
    if (mat > 0) canvas.Fill(Shape::RoundRect(card, radius), kCard);
    wxRect2DDouble picture = card;
    picture.Inset(mat, mat);
    Landscape::Draw(canvas, picture, std::max(0.5, radius - mat));
}
