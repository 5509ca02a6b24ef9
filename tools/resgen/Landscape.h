#pragma once

#include "Canvas.h"

// The little picture that stands for "whatever is on the screen": sky, sun, mountains and a
// hill. Every built-in picture shows the same one, so the icon, the help animation and the side
// picture tell one story.
class Landscape {
public:
    // Fills box (drawing units) with the picture, its corners rounded by radius.
    static void Draw(Canvas& canvas, const wxRect2DDouble& box, double radius);
    // The same picture drawn pixel by pixel at its smallest size, where outlines would only
    // blur into each other; top-left corner at a pixel position.
    static void DrawTiny(Canvas& canvas, const wxPoint& at);
    static constexpr int kTinySide = 6;

private:
    // Point at fractions (fx, fy) of the box.
    static wxPoint2DDouble At(const wxRect2DDouble& box, double fx, double fy);
};
