#pragma once

#include "Canvas.h"

// The frame a picture turned into an icon is shown in: a rounded tile with a thin white rim
// lifted off the background by a soft shadow.
class IconTile {
public:
    static constexpr double kRim = 1;

    // Corner radius that suits a tile of this size.
    static double Radius(const wxRect2DDouble& box) { return box.m_width * 0.22; }
    // Draws shadow and rim; lift from 0 to 1 fades the shadow in. Returns the clip of the
    // picture inside the rim.
    static Shape DrawFrame(Canvas& canvas, const wxRect2DDouble& box, double radius,
                           double lift = 1);
    static wxRect2DDouble Inside(const wxRect2DDouble& box);
};
