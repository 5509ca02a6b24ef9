#pragma once

#include <wx/image.h>

// A picture whose neighbouring pixels all differ, so that a pixel taken from the wrong place
// shows; with alpha, every alpha value is different from its neighbours too and never 0 or 255.
inline wxImage TestPicture(int width, int height, bool withAlpha) {
    wxImage picture(width, height, false);
    if (withAlpha) picture.SetAlpha();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.SetRGB(x, y, (x * 7 + y) & 255, (y * 5 + x / 3) & 255, (x * y + 11 * x) & 255);
            if (withAlpha) picture.SetAlpha(x, y, 1 + (x * 5 + y * 11) % 254);
        }
    }
    return picture;
}
