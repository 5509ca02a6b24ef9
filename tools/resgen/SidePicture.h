#pragma once

#include "Canvas.h"

// The decorative picture of the main window's right panel: the framed picture as a set of icons
// of falling size, like the files an icon export writes, on a soft background.
class SidePicture {
public:
    static constexpr int kWidth = 118;
    static constexpr int kHeight = 226;

    // density: pixels to the unit, 2 for a screen of double density.
    static wxImage Render(int density);

private:
    static void DrawBackground(Canvas& canvas);
    static void DrawIcons(Canvas& canvas);
    static void DrawIcon(Canvas& canvas, const wxRect2DDouble& box);
};
