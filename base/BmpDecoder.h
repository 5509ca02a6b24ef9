#pragma once

#include <wx/image.h>

#include <cstddef>

// Decodes a BMP file held in memory: 1, 4, 8, 16, 24 and 32 bits a pixel, uncompressed, with
// bit fields, or run-length coded (RLE4, RLE8). A file that does not fit the picture it
// declares (a run or a skip past the end of a row or of the picture, rows beyond the end of the
// file, a size beyond the picture limits) gives an invalid image, before anything is written
// outside the picture. Colour indices beyond the declared table are black, as image viewers
// show them; pixels a run-length coded file skips are black too.
wxImage DecodeBmp(const unsigned char* data, std::size_t size);
