#pragma once

#include <wx/image.h>

#include <cstddef>
#include <cstdlib>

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

// Mean difference of the colour bytes of two pictures of one size, for the lossy formats.
inline double MeanDifference(const wxImage& a, const wxImage& b) {
    long total = 0;
    const std::size_t bytes = std::size_t(a.GetWidth()) * a.GetHeight() * 3;
    for (std::size_t i = 0; i < bytes; ++i) total += std::abs(a.GetData()[i] - b.GetData()[i]);
    return double(total) / bytes;
}
