#include "widgets/DisplayFont.h"

#include <wx/window.h>

#include "base/FontScale.h"

// Where the toolkit scales whole windows (GDK_SCALE), fonts and buttons grow together: only
// the DPI beyond that scale counts, or the labels would shrink against their buttons.
double DisplayScaleOf(const wxWindow* window) {
    const int dpi = window->GetDPI().y;
    const double windowScale = window->GetContentScaleFactor();
    return dpi > 0 && windowScale > 0 ? dpi / 96.0 / windowScale : 1.0;
}

wxFont ScaledForDisplay(const wxFont& font, double displayScale) {
    return font.Scaled(static_cast<float>(FontFactorForScale(displayScale)));
}
