#pragma once

#include <vector>

class wxButton;
class wxWindow;

// Gives the buttons one font: their default font grown by the display-scale rule, then shrunk
// until every label fits its button (English labels are longer than the Chinese ones).
void ScaleButtonFonts(const std::vector<wxButton*>& buttons, const wxWindow* display);
