#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/button.h>

#include <string>

#include "app/PictaroApp.h"
#include "frame/PictaroFrame.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/FullScreenWatch.h"
#include "tests/support/GuiWait.h"
#include "tests/support/ScopedLanguage.h"
#include "tests/support/TestDesktop.h"
#include "tests/support/X11Windows.h"

// The area overlay as a user meets it on a desktop with a window manager: real keys and
// pointer, and what is left on the screen afterwards.

namespace {

std::string Number(int value) {
    return std::to_string(value);
}

bool PixelIsWhite(const wxImage& image, int x, int y) {
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
}

class OverlayOnDesktopTest : public testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_DESKTOP("standard");
        UsePlainSettings();
        driver = std::make_unique<FrameDriver>();
        mainWindow = MainWindowOnScreen();
        ASSERT_NE(mainWindow.id, 0u);
    }

    ShownWindow MainWindowOnScreen() const {
        ShownWindow found;
        WaitFor([&] {
            for (const ShownWindow& window : ShownWindowsOf(getpid())) {
                if (window.title == "Pictaro") found = window;
            }
            return found.id != 0;
        });
        return found;
    }

    // The main window active with the focus on its first button, as after a start.
    void FocusMainWindow() {
        ASSERT_TRUE(Activate(mainWindow.id));
        driver->Button("select")->SetFocus();
        PumpEvents(200);
    }

    std::unique_ptr<FrameDriver> driver;
    ShownWindow mainWindow;
};

struct Ending {
    const char* name;
    std::vector<std::string> input;  // xdotool arguments
    bool cancels;                    // nothing of the program changes
};

}  // namespace

TEST_F(OverlayOnDesktopTest, F1OpensOneOverlayAndEveryEndingLeavesNoneOnTheScreen) {
    // The cancelling endings come last: after the first keyboard use GTK draws the focus ring
    // on the focused button, a change of the main window's pixels that is no overlay's doing.
    const Ending endings[] = {
        {"Enter", {"key", "Return"}, false},
        {"drag",
         {"mousemove", "300", "300",       "sleep", "0.2", "mousedown", "1",
          "sleep",     "0.2", "mousemove", "400",   "380", "sleep",     "0.2",
          "mousemove", "500", "450",       "sleep", "0.2", "mouseup",   "1"},
         false},
        {"Escape", {"key", "Escape"}, true},
        {"right click", {"mousemove", "900", "700", "click", "3"}, true},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        FocusMainWindow();
        const wxImage before = ScreenPixels(mainWindow.rect);
        FullScreenWatch watch(MonitorRects());
        bool leftOnScreen = true;
        EXPECT_TRUE(RunAsUser([&] {
            Xdotool({"key", "F1"});
            if (!watch.WaitShown()) return;
            Xdotool(ending.input);
            leftOnScreen = !watch.WaitNoneShown();
            watch.RightClickAway();  // whatever came up or stayed
        }));
        EXPECT_EQ(watch.SeenCount(), 1u) << "overlays opened by one F1";
        EXPECT_FALSE(leftOnScreen) << "a full-screen window stayed on the screen";
        if (ending.cancels) {
            EXPECT_TRUE(
                WaitFor([&] { return SamePixels(ScreenPixels(mainWindow.rect), before); }, 3000))
                << SamePixels(ScreenPixels(mainWindow.rect), before).message();
        }
    }
}

// The hint sits in a white box at the main window's top-left corner, at least 475x70 and as
// wide as its text needs.
TEST_F(OverlayOnDesktopTest, TheHintFitsItsBoxInEveryLanguage) {
    const wxSize least(475, 70);
    for (const char* lang : {"en_US.UTF-8", "zh_CN.UTF-8"}) {
        SCOPED_TRACE(lang);
        ScopedLanguage language(lang);
        const wxPoint anchor = driver->Frame().ClientToScreen(wxPoint(5, 5));
        const wxRect area(anchor, wxSize(1200, least.y));
        const wxImage before = ScreenPixels(area);
        FullScreenWatch watch(MonitorRects());
        wxImage shown;
        RunAsUser(
            [&] {
                if (!watch.WaitShown()) return;
                PollFor([] { return false; }, 500);  // the first paint
                shown = ScreenPixels(area);
                watch.RightClickAway();
            },
            [&] { driver->Click("select"); });
        ASSERT_TRUE(shown.IsOk());
        // The box's width along its bottom row, which the text does not reach.
        const int bottom = least.y - 1;
        int width = 0;
        while (width < shown.GetWidth() && PixelIsWhite(shown, width, bottom)) ++width;
        EXPECT_GE(width, least.x);
        // Right of the box the screen shows as it was: no blue of the hint ran out.
        ASSERT_LT(width, shown.GetWidth()) << "the box fills the whole strip";
        const wxRect beyond(width, 0, shown.GetWidth() - width, least.y);
        EXPECT_TRUE(SamePixels(shown.GetSubImage(beyond), before.GetSubImage(beyond)))
            << "the hint runs out of its box";
    }
}

// Dragging leftwards from near the right edge puts the size label right of the drag's start.
TEST_F(OverlayOnDesktopTest, TheSizeLabelStaysOnTheScreenNearItsRightEdge) {
    const wxRect screen = MonitorRects().front();
    const int startX = screen.GetRight() - 20;
    const int endY = 600;
    FullScreenWatch watch(MonitorRects());
    wxImage row;
    RunAsUser(
        [&] {
            if (!watch.WaitShown()) return;
            Xdotool({"mousemove", Number(startX), "500", "sleep", "0.2", "mousedown", "1", "sleep",
                     "0.2", "mousemove", Number(startX - 200), Number(endY)});
            PollFor([] { return false; }, 1500);
            // A row through the label: it is drawn from 3 pixels below the pointer.
            row = ScreenPixels(wxRect(0, endY + 6, screen.width, 1));
            Xdotool({"mouseup", "1"});
            watch.WaitNoneShown();
            watch.RightClickAway();
        },
        [&] { driver->Click("select"); });
    ASSERT_TRUE(row.IsOk());
    int yellow = 0;
    for (int x = 0; x < row.GetWidth(); ++x) {
        yellow += row.GetRed(x, 0) == 255 && row.GetGreen(x, 0) == 255 && row.GetBlue(x, 0) == 0;
    }
    EXPECT_GT(yellow, 100) << "the label is shown";
    const int last = row.GetWidth() - 1;
    EXPECT_FALSE(row.GetRed(last, 0) == 255 && row.GetGreen(last, 0) == 255 &&
                 row.GetBlue(last, 0) == 0)
        << "the label runs off the screen's right edge";
}
