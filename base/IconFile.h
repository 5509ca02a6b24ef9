#pragma once

#include <string>
#include <vector>

#include <wx/image.h>

// An icon file (.ico) holding the pictures in the order given, each kept exactly: 32 bits a
// pixel with its alpha (opaque where it has none), the sides of 256 as an embedded PNG, the
// smaller ones as bitmaps with a mask of their clear pixels, as desktop programs and web sites
// expect. Empty when a picture is invalid or larger than 256 pixels a side.
std::string EncodeIcon(const std::vector<wxImage>& pictures);
