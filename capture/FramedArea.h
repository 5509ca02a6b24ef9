#pragma once

#include <wx/bitmap.h>

#include <optional>

#include "base/SelectionRect.h"

class wxWindow;

// What the user framed on the full-screen overlay, and the overlay's copy of the screen: a cut
// from it is exactly what the user saw, even before the windows under the overlay repaint.
struct FramedArea {
    SelectionRect area;
    wxBitmap frozenScreen;
};

// Runs the overlay over the whole screen; nothing when the user cancelled it.
std::optional<FramedArea> FrameAreaOnScreen(wxWindow* parent);
