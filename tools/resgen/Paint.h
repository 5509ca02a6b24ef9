#pragma once

#include <wx/colour.h>

// A colour with straight (not premultiplied) alpha, every channel from 0 to 1.
struct Rgba {
    double red, green, blue, alpha;
};

// What a shape is filled with: one colour, or a blend from a top colour to a bottom colour
// between two heights in drawing units (flat beyond them).
class Paint {
public:
    // Implicit, so that a plain colour can be passed wherever a paint is expected.
    Paint(const wxColour& colour);  // NOLINT(google-explicit-constructor)
    static Paint Vertical(const wxColour& top, const wxColour& bottom, double topY, double bottomY);

    Rgba At(double y) const;

    // The colour with its alpha multiplied by opacity (0 to 1), for shadows and tints.
    static wxColour Faded(const wxColour& colour, double opacity);

private:
    Paint(const wxColour& top, const wxColour& bottom, double topY, double bottomY);

    Rgba m_top, m_bottom;
    double m_topY, m_bottomY;
};
