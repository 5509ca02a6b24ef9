#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

class PictaroConfig;

// Writes the working image as PictaroExport/Image_<stamp>.png; the status text to show.
wxString ExportSingleImage(const wxBitmap& workingImage, const PictaroConfig& config);
