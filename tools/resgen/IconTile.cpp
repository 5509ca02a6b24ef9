/*
 * Draws the frame of an icon tile and hands back the area for its picture. A shadow, moved down
 * and softened in step with lift, goes under a white rounded rim, and the rim's inside becomes the
 * picture's clip.
 */
#include "IconTile.h"

#include <algorithm>

namespace {

const wxColour kShadow(30, 30, 45, 100);
const wxColour kRimColour(255, 255, 255);

}  // namespace

Shape IconTile::DrawFrame(Canvas& canvas, const wxRect2DDouble& box, double radius, double lift) {
    wxRect2DDouble shadow = box;
    shadow.m_y += 1.5 * lift;
    canvas.FillShadow(shadow, radius, 2.5 * lift, Paint::Faded(kShadow, lift));
    canvas.Fill(Shape::RoundRect(box, radius), kRimColour);
    // Shrinking the radius by kRim keeps the inner corners parallel to the rim. The floor at zero
    // covers a radius smaller than the rim.
    return Shape::RoundRect(Inside(box), std::max(0.0, radius - kRim));
}

wxRect2DDouble IconTile::Inside(const wxRect2DDouble& box) {
    wxRect2DDouble inside = box;
    inside.Inset(kRim, kRim);
    return inside;
}
