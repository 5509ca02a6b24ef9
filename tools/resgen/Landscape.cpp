/*
 * Paints one scene in back-to-front layers: a sky gradient, a sun, a far and a near mountain, then
 * a hill. Each layer is clipped to a shared rounded frame. Every position is given as a fraction
 * of the box through At, so the scene scales to any box. DrawTiny is a separate pixel stamp for
 * the smallest size.
 */
#include "Landscape.h"

#include <algorithm>

namespace {

const wxColour kSkyTop(98, 174, 240);
const wxColour kSkyBottom(206, 232, 252);
const wxColour kSun(255, 190, 30);
const wxColour kFarMountain(120, 134, 206);
const wxColour kNearMountain(78, 92, 170);
const wxColour kHillTop(102, 190, 96);
const wxColour kHillBottom(56, 142, 60);

}  // namespace

void Landscape::Draw(Canvas& canvas, const wxRect2DDouble& box, double radius) {
    // Each layer is intersected with this frame, so parts placed outside the box are cut off at
    // the rounded corners.
    const Shape frame = Shape::RoundRect(box, radius);
    // The sun and hill radii follow the shorter side, so they stay round in a box that is not
    // square. For a 100 x 100 box, the hill circle has its centre at y 162 and a radius of 80, so
    // only its top 18 units show.
    const double side = std::min(box.m_width, box.m_height);
    canvas.Fill(frame, Paint::Vertical(kSkyTop, kSkyBottom, box.m_y, box.GetBottom()));
    canvas.Fill(Shape::Circle(At(box, 0.72, 0.30), side * 0.14).Intersect(frame), kSun);
    // The far mountain is filled before the near one, so the near one covers it where they
    // overlap. Corners at -0.1 and 1.1 reach past the box and are clipped away.
    canvas.Fill(Shape::Polygon({At(box, 0.38, 1.0), At(box, 0.70, 0.52), At(box, 1.1, 1.0)})
                    .Intersect(frame),
                kFarMountain);
    canvas.Fill(Shape::Polygon({At(box, -0.1, 1.0), At(box, 0.34, 0.40), At(box, 0.78, 1.0)})
                    .Intersect(frame),
                kNearMountain);
    // A wide circle peeking in at the bottom reads as a rolling hill at every size.
    canvas.Fill(
        Shape::Circle(At(box, 0.62, 1.62), side * 0.80).Intersect(frame),
        Paint::Vertical(kHillTop, kHillBottom, box.m_y + box.m_height * 0.8, box.GetBottom()));
}

void Landscape::DrawTiny(Canvas& canvas, const wxPoint& at) {
    // Sky covers the whole square before the stamp paints over it.
    canvas.Fill(Shape::Rect(wxRect2DDouble(at.x, at.y, kTinySide, kTinySide)), kSkyTop);
    // Lower-case letters are half-covered slope pixels: the sky shows through the other half.
    canvas.Stamp(at,
                 {
                     "......",
                     "...YY.",
                     ".n.YY.",
                     "nNn.f.",
                     "NNNnFf",
                     "GGGGGG",
                 },
                 {{'Y', kSun},
                  {'N', kNearMountain},
                  {'F', kFarMountain},
                  {'n', Paint::Faded(kNearMountain, 0.5)},
                  {'f', Paint::Faded(kFarMountain, 0.5)},
                  {'G', kHillBottom}});
}

// Fractions may lie outside 0 to 1. For a box of (10, 20, 100, 50), (0.72, 0.30) gives (82, 35).
wxPoint2DDouble Landscape::At(const wxRect2DDouble& box, double fx, double fy) {
    return wxPoint2DDouble(box.m_x + box.m_width * fx, box.m_y + box.m_height * fy);
}
