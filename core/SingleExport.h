#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

struct ProgramPaths;

// Writes the working image as PictaroExport/Image_<stamp>.png; the status text to show.
wxString ExportSingleImage(const wxBitmap& workingImage, const ProgramPaths& paths);

// The same with a given time stamp.
wxString ExportSingleImageStamped(const wxBitmap& workingImage, const ProgramPaths& paths,
                                  const wxString& stamp);

// "Image_<stamp>.png".
wxString SingleExportName(const wxString& stamp);
