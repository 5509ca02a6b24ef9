/*
 * Checks on a two-monitor desktop that the main window opens within one monitor and that capturing
 * spans both monitors. SetUp skips unless the dual desktop is present, applies plain settings and
 * reads the monitor rectangles, requiring exactly two. The first test runs the real program as a
 * separate process with an empty home folder and reads its window's position from X11. The second
 * drives the frame in this process against a picture window placed on the second monitor, watching
 * the full-screen overlay while a scripted pointer selects it.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/PictaroApp.h"
#include "frame/PictaroFrame.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/FullScreenWatch.h"
#include "tests/support/GuiWait.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TestDesktop.h"
#include "tests/support/TestFolders.h"
#include "tests/support/X11Windows.h"

// Two 1920x1080 monitors side by side, as many users have them.

namespace {

class DualMonitorTest : public testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_DESKTOP("dual");
        UsePlainSettings();
        monitors = MonitorRects();
        ASSERT_EQ(monitors.size(), 2u);
    }

    std::vector<wxRect> monitors;
};

}  // namespace

TEST_F(DualMonitorTest, TheMainWindowOpensOnOneMonitor) {
    ScopedTempDir home;
    wxMkdir(home.Path() + "/config");
    // A fresh HOME and config folder mean no saved settings decide where the window goes.
    BackgroundProcess pictaro({PICTARO_EXECUTABLE}, {{"HOME", home.Path()},
                                                     {"XDG_CONFIG_HOME", home.Path() + "/config"}});
    const unsigned long id = WaitForWindow("Pictaro", 30000);
    ASSERT_NE(id, 0u);
    ShownWindow window;
    // Polls until the window found by title also shows among the windows the process has shown,
    // copying its rectangle.
    PollFor([&] {
        for (const ShownWindow& shown : ShownWindowsOf(pictaro.Pid())) {
            if (shown.id == id) window = shown;
        }
        return window.id != 0;
    });
    // The predicate never holds, so this only waits 1000 ms, and the rectangle is read again after
    // the window manager has placed it.
    PollFor([] { return false; }, 1000);  // placed and settled
    for (const ShownWindow& shown : ShownWindowsOf(pictaro.Pid())) {
        if (shown.id == id) window = shown;
    }
    bool onOne = false;
    // wxRect::Contains with a rectangle needs the whole window inside one monitor, so a window
    // straddling the seam fails.
    for (const wxRect& monitor : monitors) onOne |= monitor.Contains(window.rect);
    EXPECT_TRUE(onOne) << "the main window stands at " << window.rect.x << "," << window.rect.y
                       << " " << window.rect.width << "x" << window.rect.height;
    RequestClose(id);
    // The close request has to end the program with exit code 0 within 30 s.
    EXPECT_EQ(pictaro.Wait(30000), 0);
}

TEST_F(DualMonitorTest, TheOverlayCoversEveryMonitorAndCapturesOnTheSecond) {
    FrameDriver driver;
    const wxImage picture = PatternImage(300, 200);
    // x = 2700 lies on the second monitor, which covers x 1920 to 3839.
    auto* target = new PictureWindow(picture, wxPoint(2700, 400));
    const wxRect place = target->ScreenRect();
    FullScreenWatch watch(monitors);
    wxRect overlay;
    // The first callback plays the user on the overlay that the second one's click on select
    // opens. If the overlay never shows, it returns at once and the empty rectangle fails the
    // check below.
    RunAsUser(
        [&] {
            if (!watch.WaitShown()) return;
            overlay = watch.LastRect();
            // The pointer is pressed at the window's corner, moved through a point 100 pixels in,
            // and released at its bottom-right, which selects the window's rectangle.
            DragPointer(place.GetPosition(), place.GetPosition() + wxPoint(100, 100),
                        place.GetBottomRight());
            watch.WaitNoneShown(5000);
            watch.RightClickAway();
        },
        [&] { driver.Click("select"); });
    // Both 1920 by 1080 monitors side by side make one 3840 by 1080 overlay from the origin.
    EXPECT_TRUE(overlay == wxRect(0, 0, 3840, 1080))
        << "the overlay covers " << overlay.x << "," << overlay.y << " " << overlay.width << "x"
        << overlay.height;
    EXPECT_TRUE(SamePixels(driver.Frame().WorkingImage().ConvertToImage(), picture));

    // The border's crop on the second monitor as well.
    driver.Frame().SetSelection({place.x, place.y, place.width, place.height});
    driver.Click("adjust");
    // The border shown by adjust gets time to appear before crop is clicked.
    PumpEvents(300);
    driver.Click("crop");
    EXPECT_TRUE(SamePixels(driver.Frame().WorkingImage().ConvertToImage(), picture));
    target->Destroy();
}
