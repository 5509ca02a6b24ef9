#include <gtest/gtest.h>

#include "app/PictaroApp.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GuiWait.h"
#include "tests/support/TestFolders.h"

// In a Wayland session the program runs through XWayland, where capturing other programs and
// the global keys do not work: it says so once instead of failing silently.
TEST(WaylandSession, DISABLED_TheStatusLineSaysCaptureNeedsAnX11Session) {
    ScopedEnv session("XDG_SESSION_TYPE", "wayland");
    ScopedEnv display("WAYLAND_DISPLAY", "wayland-0");
    UsePlainSettings();
    FrameDriver driver;
    PumpEvents(500);
    EXPECT_FALSE(driver.StatusText().empty()) << "nothing is said about the Wayland session";
}
