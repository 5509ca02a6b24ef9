#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include "base/PictureHeader.h"

// The decoder for a file name's extension (the text after the name's last point, in any case):
// png, jpeg, jpg, bmp and, when accepted, webp. None for anything else.
PictureFormat PictureFormatOfName(const wxString& path, bool acceptWebP);

// Reads and decodes a picture file. Files that do not decode, or that announce a picture beyond
// the size limits, give an invalid image; the big ones before any pixel buffer is made.
wxImage LoadPictureFile(const wxString& path, PictureFormat format);
