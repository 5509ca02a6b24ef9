#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

class PictaroConfig;

// Writes the icon set into PictaroExport/MultiForms; the status text to show.
wxString ExportMultipleSizes(const wxBitmap& workingImage, const PictaroConfig& config);
