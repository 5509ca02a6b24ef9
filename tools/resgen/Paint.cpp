/*
 * Turns colours into fills that a shape can be painted with. A fill stores two colours as 0-to-1
 * channels and two heights, and At blends between them by height. A plain colour is the case where
 * both ends are equal.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace {

// Divides each 0-255 channel by 255, so the channels fall between 0 and 1.
Rgba ToRgba(const wxColour& colour) {
    return {colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
            colour.Alpha() / 255.0};
}

double Mix(double from, double to, double t) {
    return from + (to - from) * t;
}

}  // namespace

// Same colour at both ends, so At gives this colour at any height.
Paint::Paint(const wxColour& colour) : Paint(colour, colour, 0, 1) {}

Paint::Paint(const wxColour& top, const wxColour& bottom, double topY, double bottomY)
    : m_top(ToRgba(top)), m_bottom(ToRgba(bottom)), m_topY(topY), m_bottomY(bottomY) {}

Paint Paint::Vertical(const wxColour& top, const wxColour& bottom, double topY, double bottomY) {
    return Paint(top, bottom, topY, bottomY);
}

Rgba Paint::At(double y) const {
    const double span = m_bottomY - m_topY;
    // The clamp keeps colours flat beyond the two heights, and a span of zero or less gives the
    // top colour. With heights 0 and 100, y 25 gives t 0.25.
    const double t = span > 0 ? std::clamp((y - m_topY) / span, 0.0, 1.0) : 0.0;
    return {Mix(m_top.red, m_bottom.red, t), Mix(m_top.green, m_bottom.green, t),
            Mix(m_top.blue, m_bottom.blue, t), Mix(m_top.alpha, m_bottom.alpha, t)};
}

wxColour Paint::Faded(const wxColour& colour, double opacity) {
    // An alpha of 100 at opacity 0.5 becomes 50. Clamping then rounding keeps the result a valid
    // byte.
    const double alpha = std::clamp(colour.Alpha() * opacity, 0.0, 255.0);
    return wxColour(colour.Red(), colour.Green(), colour.Blue(), std::lround(alpha));
}
