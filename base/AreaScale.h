#pragma once

#include <wx/image.h>

// Scaling down by area: each target pixel is the average of the source pixels it covers, each
// weighted by how much of it is covered and by its alpha, so that clear pixels lend no colour.
// Exact in whole numbers, rounded to the nearest value. Keeps text and thin lines readable at
// small sizes where nearest-neighbour drops them.
wxImage ScaleByArea(const wxImage& source, int width, int height);
