#include "widgets/ButtonFonts.h"

#include <algorithm>

#include <wx/button.h>

#include "base/FontScale.h"
#include "widgets/DisplayFont.h"

namespace {

constexpr int kButtonPadding = 8;
constexpr double kSmallestButtonPoints = 6;

// The factor that makes every label fit its button with `font`: 1 when they all fit already.
double LabelsFitFactor(const std::vector<wxButton*>& buttons, const wxFont& font) {
    double factor = 1.0;
    for (wxButton* button : buttons) {
        int width = 0;
        int height = 0;
        button->GetTextExtent(button->GetLabel(), &width, &height, nullptr, nullptr, &font);
        factor = std::min(factor, ShrinkFactorToFit(width, button->GetSize().x - kButtonPadding));
    }
    return factor;
}

}  // namespace

// Each size tried costs a glyph load of every letter, so the size comes from one measurement, a
// little under it so that rounding rarely asks for another step. Giving a font to a GTK button
// relayouts it, so that happens once.
void ScaleButtonFonts(const std::vector<wxButton*>& buttons, const wxWindow* display) {
    if (buttons.empty()) return;
    wxFont font = ScaledForDisplay(buttons.front()->GetFont(), DisplayScaleOf(display));
    double factor = LabelsFitFactor(buttons, font);
    while (factor < 1.0 && font.GetFractionalPointSize() > kSmallestButtonPoints) {
        const double smallest = kSmallestButtonPoints / font.GetFractionalPointSize();
        font = font.Scaled(static_cast<float>(std::max(smallest, std::min(factor * 0.98, 0.95))));
        factor = LabelsFitFactor(buttons, font);
    }
    for (wxButton* button : buttons) button->SetFont(font);
}
