#include "widgets/DisplayFont.h"

#include <wx/window.h>

#include "base/FontScale.h"

double DisplayScaleOf(const wxWindow* window) {
    const int dpi = window->GetDPI().y;
    return dpi > 0 ? dpi / 96.0 : 1.0;
}

wxFont ScaledForDisplay(const wxFont& font, double displayScale) {
    return font.Scaled(static_cast<float>(FontFactorForScale(displayScale)));
}
