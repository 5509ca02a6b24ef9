#include <gtest/gtest.h>

#include "app/PictaroApp.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GuiWait.h"
#include "tests/support/TestFolders.h"

// In a Wayland session the program runs through XWayland, where capturing other programs and
// the global keys do not work: it says so once instead of failing silently.
TEST(WaylandSession, TheStatusLineSaysCaptureNeedsAnX11Session) {
    ScopedEnv session("XDG_SESSION_TYPE", "wayland");
    ScopedEnv display("WAYLAND_DISPLAY", "wayland-0");
    UsePlainSettings();
    FrameDriver driver;
    PumpEvents(500);
    EXPECT_NE(driver.StatusText().Find("X11"), wxNOT_FOUND)
        << "nothing is said about the Wayland session: " << driver.StatusText();
}

TEST(WaylandSession, AnX11SessionStartsWithoutTheNotice) {
    ScopedEnv session("XDG_SESSION_TYPE", "x11");
    ScopedEnv display("WAYLAND_DISPLAY", nullptr);
    UsePlainSettings();
    FrameDriver driver;
    PumpEvents(500);
    EXPECT_EQ(driver.StatusText().Find("X11"), wxNOT_FOUND) << driver.StatusText();
}
