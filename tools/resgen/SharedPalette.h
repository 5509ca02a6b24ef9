#pragma once

#include <wx/image.h>

#include <vector>

// Reduces animation frames to one common palette of at most 256 colours, as GIF needs. One
// palette for all frames and nearest-colour mapping without dithering keep the parts of the
// picture that do not move identical from frame to frame, so they do not shimmer.
class SharedPalette {
public:
    // Rewrites the frames in place and gives each the palette; false when quantising fails.
    static bool Apply(std::vector<wxImage>& frames);

private:
    static wxImage Stacked(const std::vector<wxImage>& frames);
    static void MapToPalette(wxImage& frame, const wxPalette& palette);
};
