#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <cstddef>

#include "base/PictureHeader.h"

// The decoder for a file name's extension (the text after the name's last point, in any case):
// png, jpeg, jpg, bmp and, when accepted, webp. None for anything else.
PictureFormat PictureFormatOfName(const wxString& path, bool acceptWebP);

// Decodes a picture's bytes: the header first, so that a picture beyond the size limits is
// refused before any pixel buffer is made; then our own decoders for JPEG, BMP and WebP and the
// toolkit's for PNG. Anything that does not decode whole gives an invalid image.
wxImage DecodePictureBytes(const unsigned char* data, std::size_t size, PictureFormat format);

// Reads a picture file and decodes it as above.
wxImage LoadPictureFile(const wxString& path, PictureFormat format);
