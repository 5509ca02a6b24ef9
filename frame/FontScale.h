#pragma once

#include <wx/font.h>

class wxWindow;

// Fonts of the big buttons and the overlay hint follow the display scale: twice the size at
// 100 %, 1.2 times from 125 %, unchanged from 150 %.
double FontFactorForScale(double displayScale);
wxFont ScaledForDisplay(const wxFont& font, double displayScale);

// The window's DPI divided by 96.
double DisplayScaleOf(const wxWindow* window);
