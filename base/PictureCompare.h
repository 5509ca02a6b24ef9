#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>

// Same size, same validity, same presence of alpha, same colour bytes and, where both have
// alpha, the same alpha bytes.
bool SamePicture(const wxBitmap& a, const wxBitmap& b);
bool SamePicture(const wxImage& a, const wxImage& b);
