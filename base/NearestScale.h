#pragma once

#include <wx/image.h>

// Nearest-neighbour scaling: every target pixel copies the source pixel under its centre, alpha
// included; no smoothing, also when enlarging. (The toolkit's own "normal" scaling averages
// blocks whenever the factor is a whole number.)
wxImage ScaleNearest(const wxImage& source, int width, int height);
