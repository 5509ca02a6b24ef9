/*
 * Turns a window's DPI into a display scale, treating no DPI as 1.0, and that scale into a font
 * factor; ShrinkFactorToFit narrows text to its room, so 150 pixels in 120 gives 0.8.
 */
#include "frame/FontScale.h"

#include <wx/window.h>

double FontFactorForScale(double displayScale) {
    if (displayScale < 1.25) return 2.0;
    if (displayScale < 1.5) return 1.2;
    return 1.0;
}

wxFont ScaledForDisplay(const wxFont& font, double displayScale) {
    return font.Scaled(static_cast<float>(FontFactorForScale(displayScale)));
}

double ShrinkFactorToFit(int textWidth, int room) {
    if (textWidth <= room || textWidth <= 0) return 1.0;
    return room > 0 ? static_cast<double>(room) / textWidth : 0.0;
}

double DisplayScaleOf(const wxWindow* window) {
    const int dpi = window->GetDPI().y;
    return dpi > 0 ? dpi / 96.0 : 1.0;
}
