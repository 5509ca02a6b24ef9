/*
 * Decides whether a window shows a colour by capturing its pixels from the screen and testing each
 * against the line from the window's most common pixel to that colour. WaitForColour repeats the
 * test, running events, until it gives the wanted answer or time runs out.
 */
#include "tests/support/ScreenColours.h"

#include <wx/image.h>
#include <wx/window.h>

#include <array>
#include <cmath>
#include <map>

#include "platform/ScreenCapture.h"
#include "tests/support/GuiWait.h"
#include "widgets/ScreenUnits.h"

namespace {

using Rgb = std::array<double, 3>;

Rgb MostCommonPixel(const unsigned char* data, int count) {
    std::map<Rgb, int> seen;
    for (int i = 0; i < count; ++i)
        ++seen[{double(data[3 * i]), double(data[3 * i + 1]), double(data[3 * i + 2])}];
    Rgb common{};
    int most = 0;
    for (const auto& [pixel, times] : seen) {
        if (times > most) {
            most = times;
            common = pixel;
        }
    }
    return common;
}

// How far along the way from `from` to `to` the pixel lies, and how far off that way it is.
void Place(const Rgb& pixel, const Rgb& from, const Rgb& to, double& along, double& off) {
    // Projects the pixel onto the line from `from` to `to`. From white to black, pixel 127 grey
    // gives along 128·255·3/195075 ≈ 0.502 and off 0, so it counts; pixel 128 gives 0.498 and does
    // not.
    Rgb way{};
    double length = 0;
    for (int c = 0; c < 3; ++c) {
        way[c] = to[c] - from[c];
        length += way[c] * way[c];
    }
    along = 0;
    for (int c = 0; c < 3; ++c) along += (pixel[c] - from[c]) * way[c];
    // When the colour equals the background the line has no length, along stays 0 and no pixel can
    // pass.
    along = length > 0 ? along / length : 0;
    off = 0;
    for (int c = 0; c < 3; ++c) {
        const double d = pixel[c] - (from[c] + along * way[c]);
        off += d * d;
    }
    off = std::sqrt(off);
}

}  // namespace

bool ShowsColour(const wxWindow* window, const wxColour& colour) {
    // The window's place is in the toolkit's units, the screen's pixels may be finer (HiDPI).
    const SelectionRect place =
        ScreenUnits(window).ToPixels(wxRect(window->GetScreenPosition(), window->GetSize()));
    const wxImage shown =
        CaptureScreenRect(wxRect(place.x, place.y, place.width, place.height)).ConvertToImage();
    // A failed capture counts as not shown, so a wait for disappearance then succeeds.
    if (!shown.IsOk()) return false;
    const int count = shown.GetWidth() * shown.GetHeight();
    const unsigned char* data = shown.GetData();
    const Rgb background = MostCommonPixel(data, count);
    const Rgb wanted{double(colour.Red()), double(colour.Green()), double(colour.Blue())};
    for (int i = 0; i < count; ++i) {
        const Rgb pixel{double(data[3 * i]), double(data[3 * i + 1]), double(data[3 * i + 2])};
        double along = 0;
        double off = 0;
        Place(pixel, background, wanted, along, off);
        // Allows a slight overshoot past the colour and up to 10 RGB units of distance from the
        // line.
        if (along >= 0.5 && along <= 1.05 && off <= 10) return true;
    }
    return false;
}

bool WaitForColour(const wxWindow* window, const wxColour& colour, bool shown, int timeoutMs) {
    return WaitFor([&] { return ShowsColour(window, colour) == shown; }, timeoutMs);
}
