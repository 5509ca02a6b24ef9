#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>

#include <vector>

struct ProgramPaths;

// Writes the icon set into PictaroExport/MultiForms; the status text to show.
wxString ExportMultipleSizes(const wxBitmap& workingImage, const ProgramPaths& paths);

// The sides of the SizeN.png files in the order they are written; favicon32.ico follows Size32.
const std::vector<int>& IconSetSides();

// Writes origin.png, reloads it and writes every size scaled from it, nearest-neighbour, into
// folder. Every file is attempted; false when any of them could not be written.
bool WriteIconSet(wxImage picture, const wxString& folder);
