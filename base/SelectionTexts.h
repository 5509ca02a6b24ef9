#pragma once

#include <wx/string.h>

#include "base/SelectionRect.h"

// The box a command falls back on when the selection is empty: 512 by 512 at the top left.
constexpr int kDefaultBoxSide = 512;
constexpr SelectionRect kDefaultBox{0, 0, kDefaultBoxSide, kDefaultBoxSide};

// "Coordinates (x, y) size (width, height)", as every window shows a rectangle.
wxString CoordinatesText(int x, int y, int width, int height);
wxString CoordinatesText(const SelectionRect& rect);

// The status when the border starts from the default box, and when the editor is given it.
wxString DefaultBorderText();
wxString DefaultEditorBoxText();
