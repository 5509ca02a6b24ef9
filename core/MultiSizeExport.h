#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>

#include <vector>

struct ProgramPaths;

// How the sizes below the original are made: nearest neighbour, or by area (text and lines stay
// readable at 32 and 16 pixels). Sizes above the original are always nearest neighbour.
enum class IconScaling { Nearest, Smooth };

// Writes the icon set into PictaroExport/MultiForms; the status text to show.
wxString ExportMultipleSizes(const wxBitmap& workingImage, const ProgramPaths& paths,
                             IconScaling scaling = IconScaling::Nearest);

// The sides of the SizeN.png files in the order they are written; favicon32.ico follows Size32.
const std::vector<int>& IconSetSides();
// The sides of the multi-size icon.ico that follows the SizeN.png files.
const std::vector<int>& IconFileSides();

// The picture at side × side, made the way the icon set makes its sizes.
wxImage ScaleForIconSet(const wxImage& full, int side, IconScaling scaling);

// Writes origin.png, reloads it and writes every size scaled from it into folder, then
// icon.ico. Every file is attempted; false when any of them could not be written.
bool WriteIconSet(wxImage picture, const wxString& folder,
                  IconScaling scaling = IconScaling::Nearest);
