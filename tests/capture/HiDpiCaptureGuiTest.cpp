#include <gtest/gtest.h>
#include <wx/button.h>

#include <cstdlib>
#include <string>

#include "app/PictaroApp.h"
#include "capture/BorderDialog.h"
#include "frame/PictaroFrame.h"
#include "platform/WindowPlacement.h"
#include "widgets/PicturePanel.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/FullScreenWatch.h"
#include "tests/support/GuiWait.h"
#include "tests/support/TestDesktop.h"
#include "tests/support/X11Windows.h"

// Capturing on a HiDPI desktop (GDK_SCALE=2 on 3840x2160): the toolkit counts in units of two
// screen pixels, but every picture and rectangle of the program is in screen pixels.

namespace {

wxRect OnScreen(const wxWindow* window) {
    const double scale = window->GetContentScaleFactor();
    const wxRect units(PlacedPosition(*window), window->GetSize());
    return wxRect(wxRound(units.x * scale), wxRound(units.y * scale), wxRound(units.width * scale),
                  wxRound(units.height * scale));
}

// Signs that a picture was drawn in the toolkit's units and scaled up to the screen, taken
// over the pixels where the colour changes along a row: a plain enlargement shows every colour
// at least two pixels wide (few single-pixel steps), a smoothed one puts the mean of its two
// neighbours between them (many midpoints).
struct ScaleUpSigns {
    double singleSteps = 0;
    double midpoints = 0;
    bool ScaledUp() const { return singleSteps < 0.1 || midpoints > 0.5; }
};

ScaleUpSigns SignsOfScalingUp(const wxImage& shown) {
    const auto channel = [&](int x, int y, int c) {
        return int(shown.GetData()[(y * shown.GetWidth() + x) * 3 + c]);
    };
    const auto differs = [&](int x, int y) {
        for (int c = 0; c < 3; ++c) {
            if (channel(x, y, c) != channel(x + 1, y, c)) return true;
        }
        return false;
    };
    const auto midpoint = [&](int x, int y) {
        for (int c = 0; c < 3; ++c) {
            const int mean = (channel(x - 1, y, c) + channel(x + 1, y, c)) / 2;
            if (std::abs(channel(x, y, c) - mean) > 1) return false;
        }
        return true;
    };
    long changes = 0;
    long single = 0;
    long middle = 0;
    for (int y = 0; y < shown.GetHeight(); ++y) {
        for (int x = 1; x + 1 < shown.GetWidth(); ++x) {
            if (!differs(x - 1, y)) continue;
            ++changes;
            single += differs(x, y);
            middle += differs(x, y) && midpoint(x, y);
        }
    }
    if (changes == 0) return {};
    return {double(single) / changes, double(middle) / changes};
}

template <class Window>
Window* FindChild(wxWindow* parent, const wxWindow* except = nullptr) {
    for (wxWindow* child : parent->GetChildren()) {
        if (auto* found = dynamic_cast<Window*>(child); found && child != except) return found;
        if (Window* deeper = FindChild<Window>(child, except)) return deeper;
    }
    return nullptr;
}

class HiDpiCaptureTest : public testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_DESKTOP("hidpi");
        UsePlainSettings();
        driver = std::make_unique<FrameDriver>();
    }

    void TearDown() override {
        if (target) target->Destroy();
    }

    // A known picture at a known place of the screen, in screen pixels.
    wxRect ShowPicture(const wxSize& size, const wxPoint& at) {
        picture = PatternImage(size.x, size.y);
        target = new PictureWindow(picture, at);
        return target->ScreenRect();
    }

    std::unique_ptr<FrameDriver> driver;
    wxImage picture;
    PictureWindow* target = nullptr;
};

}  // namespace

TEST_F(HiDpiCaptureTest, TheOverlayShowsEachScreenPixelOnce) {
    const wxRect place = ShowPicture(wxSize(400, 300), wxPoint(2400, 1400));
    FullScreenWatch watch(MonitorRects());
    wxImage shown;
    wxRect overlay;
    RunAsUser(
        [&] {
            if (!watch.WaitShown()) return;
            overlay = watch.LastRect();
            PollFor([] { return false; }, 1000);  // its first paint
            shown = ScreenPixels(place);
            watch.RightClickAway();
        },
        [&] { driver->Click("select"); });
    EXPECT_TRUE(overlay == wxRect(0, 0, 3840, 2160)) << overlay.width << "x" << overlay.height;
    EXPECT_TRUE(SamePixels(shown, picture)) << "the frozen screen is not shown as it was";
}

TEST_F(HiDpiCaptureTest, ADragOverAPictureYieldsItsPixelsAtFullResolution) {
    const wxRect place = ShowPicture(wxSize(600, 400), wxPoint(2000, 1000));
    FullScreenWatch watch(MonitorRects());
    RunAsUser(
        [&] {
            if (!watch.WaitShown()) return;
            DragPointer(place.GetPosition(), place.GetPosition() + wxPoint(300, 200),
                        place.GetBottomRight());
            watch.WaitNoneShown(5000);
            watch.RightClickAway();
        },
        [&] { driver->Click("select"); });
    EXPECT_TRUE(SamePixels(driver->Frame().WorkingImage().ConvertToImage(), picture));
    const SelectionRect& box = driver->Frame().Selection();
    EXPECT_EQ(box.x, place.x);
    EXPECT_EQ(box.y, place.y);
    EXPECT_EQ(box.width, 600);
    EXPECT_EQ(box.height, 400);
    EXPECT_EQ(driver->StatusText(),
              wxString::Format(wxString::FromUTF8("坐标 (%d, %d) 长宽 (%d, %d)"), place.x, place.y,
                               600, 400));
}

TEST_F(HiDpiCaptureTest, TheBorderFramesAndCropsScreenPixels) {
    const wxRect place = ShowPicture(wxSize(600, 400), wxPoint(2000, 1000));
    driver->Frame().SetSelection({place.x, place.y, place.width, place.height});
    driver->Click("adjust");
    ASSERT_NE(driver->Frame().Border(), nullptr);
    PumpEvents(500);
    EXPECT_TRUE(OnScreen(driver->Frame().Border()) == place)
        << "the border stands at " << OnScreen(driver->Frame().Border()).x << ","
        << OnScreen(driver->Frame().Border()).y << " " << OnScreen(driver->Frame().Border()).width
        << "x" << OnScreen(driver->Frame().Border()).height;
    driver->Click("crop");
    EXPECT_TRUE(SamePixels(driver->Frame().WorkingImage().ConvertToImage(), picture));
    const SelectionRect& box = driver->Frame().Selection();
    EXPECT_EQ(box.width, 600);
    EXPECT_EQ(box.height, 400);
}

// The side picture. (A smoothed enlargement of the help animation would not be told apart by
// these signs from a picture drawn at the screen's scale; the screenshots show it.)
TEST_F(HiDpiCaptureTest, TheSidePictureIsDrawnForTheScreen) {
    PicturePanel* preview = driver->Frame().Preview();
    auto* side = FindChild<PicturePanel>(&driver->Frame(), preview);
    ASSERT_NE(side, nullptr);
    PumpEvents(1000);  // the pictures load after the first paint
    const ScaleUpSigns signs = SignsOfScalingUp(ScreenPixels(OnScreen(side)));
    EXPECT_FALSE(signs.ScaledUp()) << "drawn in the toolkit's units and scaled up: single-pixel "
                                      "steps "
                                   << signs.singleSteps << ", midpoints " << signs.midpoints;
}
