#pragma once

#include <wx/font.h>

class wxWindow;

// The window's DPI divided by 96, beyond the toolkit's own scale of its windows.
double DisplayScaleOf(const wxWindow* window);

// The font grown or kept by the display-scale rule of FontFactorForScale.
wxFont ScaledForDisplay(const wxFont& font, double displayScale);
