/*
 * Runs the overlay modally from the screen origin. Only wxID_OK gives its area and frozen screen;
 * wxID_APPLY counts as cancelled.
 */
#include "capture/FramedArea.h"

#include "capture/ScreenshotDialog.h"

std::optional<FramedArea> FrameAreaOnScreen(wxWindow* parent) {
    ScreenshotDialog overlay(parent, wxString());
    overlay.Move(0, 0);
    overlay.SetFocus();
    if (overlay.ShowModal() != wxID_OK) return std::nullopt;
    return FramedArea{overlay.ChosenArea(), overlay.FrozenScreen()};
}
