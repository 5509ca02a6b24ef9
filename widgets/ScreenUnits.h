#pragma once

#include <wx/gdicmn.h>

#include "base/SelectionRect.h"

class wxWindow;

// The toolkit counts window positions, sizes and pointer positions in units of `scale` screen
// pixels (GDK_SCALE); the program's selection, captures and texts are in screen pixels. The
// two meet here, at the edges: where a rectangle goes to or comes from a window.
class ScreenUnits {
public:
    explicit ScreenUnits(double scale) : m_scale(scale > 0 ? scale : 1.0) {}
    // The scale of the display the window is on.
    explicit ScreenUnits(const wxWindow* window);

    double Scale() const { return m_scale; }

    wxPoint ToPixels(const wxPoint& units) const;
    wxSize ToPixels(const wxSize& units) const;
    SelectionRect ToPixels(const wxRect& units) const;
    wxPoint ToUnits(const wxPoint& pixels) const;
    wxSize ToUnits(const wxSize& pixels) const;
    wxRect ToUnits(const SelectionRect& pixels) const;
    // The screen pixel of a pointer event at a screen position in whole units (every other
    // pixel at a scale of 2): the pointer's exact pixel while it still lies within that unit,
    // else the unit's first pixel, since the pointer may have moved on since the event.
    wxPoint PixelOf(const wxPoint& unit, const wxPoint& pointer) const;

private:
    double m_scale;
};
