#include "capture/LiveCapture.h"

#include <X11/Xlib.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "capture/BorderDialog.h"
#include "platform/ScreenCapture.h"
#include "widgets/PendingEvents.h"
#include "widgets/ScreenUnits.h"

namespace {

constexpr int kSettleRounds = 10;

// Our own windows under the border (the main window itself, say) repaint the strip it
// covered right now rather than whenever the toolkit gets to it.
void RepaintOwnWindows(const wxRect& screenRect, const wxWindow* border) {
    for (wxWindow* window : wxTopLevelWindows) {
        if (window == border || !window->IsShownOnScreen()) continue;
        const ScreenUnits units(window);
        const wxRect client(window->ScreenToClient(units.ToUnits(screenRect.GetPosition())),
                            units.ToUnits(screenRect.GetSize()));
        window->RefreshRect(client, false);
        window->Update();
    }
}

// Without a compositor, the windows under the border repaint the strip it covered on their
// own time; the pixels are read only once they have had a moment to do so.
void WaitForScreenToSettle() {
    for (int round = 0; round < kSettleRounds; ++round) {
        XSync(static_cast<Display*>(wxGetDisplay()), False);
        ProcessEventsExceptInput();
        wxMilliSleep(10);
    }
}

}  // namespace

wxBitmap CaptureWithoutBorder(const wxRect& rect, BorderDialog* border) {
    if (!border || !border->IsShown()) return CaptureScreenRect(rect);
    border->Hide();
    // Our windows repaint only once the server has taken the border away; before that their
    // paint would land under it and the uncovered strip be left for later.
    XSync(static_cast<Display*>(wxGetDisplay()), False);
    RepaintOwnWindows(rect, border);
    WaitForScreenToSettle();
    const wxBitmap captured = CaptureScreenRect(rect);
    border->Show();
    return captured;
}
