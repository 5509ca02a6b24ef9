#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/button.h>

#include <string>

#include "app/PictaroApp.h"
#include "capture/BorderDialog.h"
#include "frame/PictaroFrame.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GuiWait.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TestDesktop.h"
#include "tests/support/TestFolders.h"
#include "tests/support/X11Windows.h"

// The selection border as a user meets it: on a desktop with a window manager, with and
// without a compositing manager, judged by what the screen shows.

namespace {

constexpr int kRing = 5;
const wxColour kRed(255, 0, 0);

std::string Number(int value) {
    return std::to_string(value);
}

wxColour PixelAt(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

class BorderOnDesktopTest : public testing::Test {
protected:
    void SetUp() override {
        UsePlainSettings();
    }

    // Shows the border over a known picture, framing `size` pixels from its top-left corner.
    void ShowBorderOver(const wxSize& size) {
        picture = PatternImage(300, 240);
        target = new PictureWindow(picture, wxPoint(1300, 300));
        at = target->ScreenRect().GetPosition();
        driver.Frame().SetSelection({at.x, at.y, size.x, size.y});
        driver.Click("adjust");
        ASSERT_NE(driver.Frame().Border(), nullptr);
        ASSERT_TRUE(WaitFor([&] { return !BordersOnScreen().empty(); }));
        PumpEvents(300);  // its first paint
    }

    // The picture window goes before the next test puts another at the same place, whose
    // pixels it would otherwise stand in for.
    void TearDown() override {
        if (target) target->Destroy();
        PumpEvents(100);
    }

    // The program's windows on the screen that have the border's size.
    std::vector<ShownWindow> BordersOnScreen() const {
        std::vector<ShownWindow> borders;
        const SelectionRect& box = driver.Frame().Selection();
        for (const ShownWindow& window : ShownWindowsOf(getpid())) {
            if (window.rect.GetSize() == wxSize(box.width, box.height)) borders.push_back(window);
        }
        return borders;
    }

    // The picture's pixel under a screen position.
    wxColour PictureAt(int x, int y) const { return PixelAt(picture, x - at.x, y - at.y); }

    // The first pixel of the outer 5-pixel ring (sampled along each side) that is not red.
    std::string RingFault(const wxImage& shown) const {
        const int w = shown.GetWidth();
        const int h = shown.GetHeight();
        for (int d = 0; d < kRing; ++d) {
            for (int t : {w / 4, w / 2}) {
                for (const wxPoint& p : {wxPoint(t, d), wxPoint(t, h - 1 - d)}) {
                    if (PixelAt(shown, p.x, p.y) != kRed) {
                        return Describe(shown, p);
                    }
                }
            }
            for (int t : {h / 4, h / 2}) {
                for (const wxPoint& p : {wxPoint(d, t), wxPoint(w - 1 - d, t)}) {
                    if (PixelAt(shown, p.x, p.y) != kRed) return Describe(shown, p);
                }
            }
        }
        return "";
    }

    static std::string Describe(const wxImage& shown, const wxPoint& p) {
        return "ring pixel " + Number(p.x) + "," + Number(p.y) + " is " +
               PixelAt(shown, p.x, p.y).GetAsString(wxC2S_CSS_SYNTAX).ToStdString();
    }

    mutable FrameDriver driver;
    wxImage picture;
    PictureWindow* target = nullptr;
    wxPoint at;
};

class CompositedBorderTest : public BorderOnDesktopTest {
protected:
    void SetUp() override {
        SKIP_UNLESS_DESKTOP("composited");
        ASSERT_TRUE(WaitFor([] { return CompositorRuns(); }));
        BorderOnDesktopTest::SetUp();
    }
};

class StandardBorderTest : public BorderOnDesktopTest {
protected:
    void SetUp() override {
        SKIP_UNLESS_DESKTOP("standard");
        BorderOnDesktopTest::SetUp();
    }
};

}  // namespace

TEST_F(StandardBorderTest, PasteWhileTheBorderIsShownKeepsOneKnownBorder) {
    ShowBorderOver(wxSize(256, 200));
    ScopedTempDir dir;
    const std::string file = dir.Path() + "/paste.png";
    ASSERT_TRUE(PatternImage(40, 30).SaveFile(file, wxBITMAP_TYPE_PNG));
    ASSERT_EQ(RunProcess({"sh", "-c",
                          "xclip -selection clipboard -t image/png -i '" + file + "' >/dev/null"})
                  .exitCode,
              0);
    driver.PressKey('V', true);
    EXPECT_FALSE(driver.Button("adjust")->IsEnabled()) << "a second border can be opened";
    // What a user then can do: open another one.
    if (driver.Button("adjust")->IsEnabled()) driver.Click("adjust");
    PumpEvents(500);
    EXPECT_EQ(BordersOnScreen().size(), 1u);

    driver.Click("crop");
    const wxImage cropped = driver.Frame().WorkingImage().ConvertToImage();
    EXPECT_TRUE(SamePixels(cropped, picture.GetSubImage(wxRect(0, 0, 256, 200))))
        << "a border is in the picture";
}

TEST_F(StandardBorderTest, TheBorderIsAFivePixelRedRingAroundTheFramedArea) {
    ShowBorderOver(wxSize(200, 150));
    const std::vector<ShownWindow> borders = BordersOnScreen();
    ASSERT_EQ(borders.size(), 1u);
    const wxImage shown = ScreenPixels(borders.front().rect);
    EXPECT_EQ(RingFault(shown), "");
    // Without a compositor the inside is no part of the window: the desktop shows exactly.
    const wxRect inside(borders.front().rect.GetPosition() + wxPoint(kRing, kRing),
                        borders.front().rect.GetSize() - wxSize(2 * kRing, 2 * kRing));
    const wxImage framed = picture.GetSubImage(wxRect(inside.GetPosition() - at, inside.GetSize()));
    // The window under it repaints what the border's first, unshaped map covered.
    WaitFor([&] { return SamePixels(ScreenPixels(inside), framed); }, 3000);
    EXPECT_TRUE(SamePixels(ScreenPixels(inside), framed));
}

TEST_F(CompositedBorderTest, TheBorderIsAFivePixelRedRingOverASeeThroughArea) {
    ShowBorderOver(wxSize(200, 150));
    const std::vector<ShownWindow> borders = BordersOnScreen();
    ASSERT_EQ(borders.size(), 1u);
    const wxImage shown = ScreenPixels(borders.front().rect);
    EXPECT_EQ(RingFault(shown), "");
    // The inside lets the framed picture through: it differs from the window's own colour.
    const wxColour own = driver.Frame().Border()->GetBackgroundColour();
    const wxPoint middle(shown.GetWidth() / 2, shown.GetHeight() / 2);
    EXPECT_NE(PixelAt(shown, middle.x, middle.y), own);
}

TEST_F(StandardBorderTest, KeysAndDoubleClickReachTheBorder) {
    ShowBorderOver(wxSize(200, 150));
    const auto activeBorder = [&] {
        const std::vector<ShownWindow> borders = BordersOnScreen();
        if (borders.empty()) return ShownWindow();
        Activate(borders.front().id);
        return borders.front();
    };
    const auto reopen = [&] {
        driver.Click("adjust");
        WaitFor([&] { return !BordersOnScreen().empty(); });
        PumpEvents(300);
    };

    ShownWindow border = activeBorder();
    ASSERT_NE(border.id, 0u);
    const SelectionRect start = driver.Frame().Selection();
    Xdotool({"key", "Right"});
    EXPECT_TRUE(WaitFor([&] { return driver.Frame().Selection().x == start.x + 1; }, 2000))
        << "Right does not move the border";
    Xdotool({"key", "ctrl+Down"});
    EXPECT_TRUE(
        WaitFor([&] { return driver.Frame().Selection().height == start.height + 1; }, 2000))
        << "Ctrl+Down does not make it taller";

    for (const char* key : {"Return", "Escape"}) {
        if (!driver.Frame().Border()) reopen();
        activeBorder();
        Xdotool({"key", key});
        EXPECT_TRUE(WaitFor([&] { return !driver.Frame().Border(); }, 2000)) << key;
        EXPECT_TRUE(WaitFor([&] { return BordersOnScreen().empty(); }, 2000)) << key;
    }

    if (!driver.Frame().Border()) reopen();
    border = activeBorder();
    const wxPoint onRing = border.rect.GetPosition() + wxPoint(2, border.rect.height / 2);
    Xdotool({"mousemove", Number(onRing.x), Number(onRing.y), "click", "--repeat", "2", "--delay",
             "80", "1"});
    EXPECT_TRUE(WaitFor([&] { return !driver.Frame().Border(); }, 2000)) << "double click";
}

// The window manager's close request (Alt+F4) ends the border the way Escape does.
TEST_F(StandardBorderTest, AWindowManagerCloseEndsTheBorderMode) {
    ShowBorderOver(wxSize(200, 150));
    const std::vector<ShownWindow> borders = BordersOnScreen();
    ASSERT_EQ(borders.size(), 1u);
    ASSERT_TRUE(RequestClose(borders.front().id));
    EXPECT_TRUE(WaitFor([&] { return !driver.Frame().Border(); }, 2000));
    EXPECT_TRUE(WaitFor([&] { return BordersOnScreen().empty(); }, 2000));
    EXPECT_TRUE(driver.Button("adjust")->IsEnabled());
    EXPECT_TRUE(driver.Button("select")->IsEnabled());
}
