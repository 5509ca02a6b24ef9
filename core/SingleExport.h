#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

class PictaroConfig;

// Writes the working image as PictaroExport/Image_<stamp>.png; the status text to show.
wxString ExportSingleImage(const wxBitmap& workingImage, const PictaroConfig& config);

// The same with a given time stamp.
wxString ExportSingleImageStamped(const wxBitmap& workingImage, const PictaroConfig& config,
                                  const wxString& stamp);

// "Image_<stamp>.png".
wxString SingleExportName(const wxString& stamp);
