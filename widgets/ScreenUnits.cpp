/*
 * Converts points, sizes and rectangles between toolkit units and screen pixels by multiplying or
 * dividing each coordinate by the scale and rounding. A rectangle's position and size are
 * converted separately. Converting pixels to units and back need not restore them: at scale 2, 3
 * pixels become 2 units and then 4 pixels.
 */
#include "widgets/ScreenUnits.h"

#include <wx/window.h>

// Delegating to the scale constructor makes a zero or negative factor fall back to 1.
ScreenUnits::ScreenUnits(const wxWindow* window) : ScreenUnits(window->GetContentScaleFactor()) {}

wxPoint ScreenUnits::ToPixels(const wxPoint& units) const {
    return wxPoint(wxRound(units.x * m_scale), wxRound(units.y * m_scale));
}

wxSize ScreenUnits::ToPixels(const wxSize& units) const {
    return wxSize(wxRound(units.x * m_scale), wxRound(units.y * m_scale));
}

SelectionRect ScreenUnits::ToPixels(const wxRect& units) const {
    const wxPoint at = ToPixels(units.GetPosition());
    const wxSize size = ToPixels(units.GetSize());
    return {at.x, at.y, size.x, size.y};
}

wxPoint ScreenUnits::ToUnits(const wxPoint& pixels) const {
    return wxPoint(wxRound(pixels.x / m_scale), wxRound(pixels.y / m_scale));
}

wxSize ScreenUnits::ToUnits(const wxSize& pixels) const {
    return wxSize(wxRound(pixels.x / m_scale), wxRound(pixels.y / m_scale));
}

wxRect ScreenUnits::ToUnits(const SelectionRect& pixels) const {
    return wxRect(ToUnits(wxPoint(pixels.x, pixels.y)), ToUnits(wxSize(pixels.width, pixels.height)));
}

wxPoint ScreenUnits::PixelOf(const wxPoint& unit, const wxPoint& pointer) const {
    // This is the unit's square of pixels: at scale 2, unit (5, 7) covers pixels (10, 14) through
    // (11, 15).
    const wxRect within(ToPixels(unit), ToPixels(wxSize(1, 1)));
    // A pointer outside that square is replaced by the square's top-left pixel.
    return within.Contains(pointer) ? pointer : within.GetPosition();
}
