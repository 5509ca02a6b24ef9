#pragma once

#include <wx/image.h>

#include <vector>

#include "base/ColourTable.h"

// A pixel becomes transparent when every channel lies within ±offset of some picked colour.

// The editor's result: a copy of the image with an alpha channel (opaque, or clear where its
// mask colour was) and the matching pixels cleared.
wxImage MakePickedColoursTransparent(const wxImage& image, const std::vector<Rgb>& picked,
                                     int offset);

// Clears the alpha of matching pixels in place; the image must have an alpha channel.
void ClearPickedColours(wxImage& image, const std::vector<Rgb>& picked, int offset);

// The same by testing every pixel against every colour: the reference for checks and timing.
void ClearPickedColoursOneByOne(wxImage& image, const std::vector<Rgb>& picked, int offset);

// The colours of a picture in reading order, each once.
std::vector<Rgb> DistinctColours(const wxImage& picture);
