/*
 * Exercises the main window through a FrameDriver, with plain settings applied in SetUp, by
 * clicking its buttons, pressing keys and reading back the status text, button states and working
 * image. Captures are checked against real windows showing known pictures: RunAsUser is handed
 * pointer work and the click that opens the full-screen overlay, and FullScreenWatch tells the
 * pointer work when the overlay is up and when it has gone. The clipboard is fed and read from
 * outside through xclip processes, as another program would.
 */
#include <gtest/gtest.h>

#include <thread>

#include <wx/button.h>
#include <wx/mstream.h>

#include "app/PictaroApp.h"
#include "capture/BorderDialog.h"
#include "frame/PictaroFrame.h"
#include "widgets/PicturePanel.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GuiWait.h"
#include "tests/support/FullScreenWatch.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TestFolders.h"
#include "tests/support/X11Windows.h"

namespace {

class FrameTest : public testing::Test {
protected:
    void SetUp() override {
        UsePlainSettings();
    }

    // Reads what the clipboard offers as PNG, as another program would, while our side of
    // the clipboard keeps answering.
    static wxImage ClipboardPng() {
        // The read runs on its own thread while WaitFor keeps events flowing on this one, because
        // the PNG is served by this process and a blocked main thread could not answer xclip.
        ProcessResult result;
        bool done = false;
        std::thread reader([&] {
            result = RunProcess({"xclip", "-o", "-selection", "clipboard", "-t", "image/png"});
            done = true;
        });
        WaitFor([&] { return done; }, 10000);
        reader.join();
        wxMemoryInputStream stream(result.output.data(), result.output.size());
        wxImage image;
        // Output that is empty or not a PNG leaves the image invalid.
        image.LoadFile(stream, wxBITMAP_TYPE_PNG);
        return image;
    }

    FrameDriver driver;
};

// All calls share one static string, so each call overwrites the previous result and a returned
// reference holds only until the next call.
const wxString& Text(const char* utf8) {
    static wxString text;
    text = wxString::FromUTF8(utf8);
    return text;
}

}  // namespace

TEST_F(FrameTest, StartsWithOnlySelectEnabled) {
    EXPECT_TRUE(driver.Button("select")->IsEnabled());
    for (const char* name : {"adjust", "enlarge", "shrink", "crop", "export"}) {
        EXPECT_FALSE(driver.Button(name)->IsEnabled()) << name;
    }
}

TEST_F(FrameTest, LeftPaneEndsFivePixelsAfterTheExportButton) {
    const wxButton* exportButton = driver.Button("export");
    const wxWindow* leftPane = exportButton->GetParent();
    EXPECT_EQ(leftPane->GetSize().x, exportButton->GetPosition().x + exportButton->GetSize().x + 5);
    EXPECT_EQ(leftPane->GetPosition().x, 0);
    EXPECT_EQ(leftPane->GetSize().y, driver.Frame().GetClientSize().y);
}

TEST_F(FrameTest, DraggingOnTheOverlayCapturesThePicturePixelForPixel) {
    const wxImage picture = PatternImage(180, 120);
    PictureWindow* target = new PictureWindow(picture, wxPoint(1300, 400));
    const wxPoint at = target->ScreenRect().GetPosition();
    // Real pointer input once the overlay is up, while it runs its modal loop.
    FullScreenWatch watch(MonitorRects());
    EXPECT_TRUE(RunAsUser(
        [&] {
            // If the overlay never appears nothing is dragged, and the checks on the picture fail.
            if (!watch.WaitShown()) return;
            // The drag ends at (179, 119) from the corner, the last pixel of the 180 by 120
            // picture, so the selection spans 179 - 0 + 1 = 180 pixels across.
            DragPointer(at, at + wxPoint(60, 40), at + wxPoint(179, 119));
            watch.WaitNoneShown();
        },
        [&] { driver.Click("select"); }));
    EXPECT_TRUE(SamePixels(driver.Frame().WorkingImage().ConvertToImage(), picture));
    EXPECT_EQ(driver.Frame().Selection().width, 180);
    EXPECT_EQ(driver.StatusText(), wxString::Format(Text("坐标 (%d, %d) 长宽 (%d, %d)"), at.x,
                                                    at.y, 180, 120));
    EXPECT_TRUE(driver.Button("crop")->IsEnabled());
    target->Destroy();
}

TEST_F(FrameTest, BorderStepsThroughTheLaddersAndIsNeverCaptured) {
    const wxImage picture = PatternImage(256, 256);
    PictureWindow* target = new PictureWindow(picture, wxPoint(1300, 300));
    const wxPoint at = target->ScreenRect().GetPosition();
    // The selection is set straight to the picture's screen rectangle.
    driver.Frame().SetSelection({at.x, at.y, 256, 256});
    driver.Click("adjust");
    ASSERT_NE(driver.Frame().Border(), nullptr);
    EXPECT_TRUE(driver.Button("enlarge")->IsEnabled());
    EXPECT_FALSE(driver.Button("select")->IsEnabled());

    // Crop while the border is up still yields the bare picture, so the border's outline is not
    // captured.
    driver.Click("crop");
    EXPECT_TRUE(SamePixels(driver.Frame().WorkingImage().ConvertToImage(), picture));

    struct Step {
        const char* mode;  // Edit menu item
        const char* button;
        int width;
        int height;
    };
    // Each size follows from the box before it: in square mode 256 enlarges to 512, then shrinks
    // to 256 and 128; the wide mode enlarges from 128 by 128 to 160 by 90, and the tall mode's
    // shrink from 90 by 160 leaves it unchanged. The top-left corner never moves.
    const Step steps[] = {
        {"正方模式", "enlarge", 512, 512}, {"正方模式", "shrink", 256, 256},
        {"正方模式", "shrink", 128, 128},  {"横长模式", "enlarge", 160, 90},
        {"横长模式", "enlarge", 320, 180}, {"横长模式", "shrink", 160, 90},
        {"竖长模式", "enlarge", 90, 160},  {"竖长模式", "shrink", 90, 160},
        {"竖长模式", "enlarge", 180, 320},
    };
    for (const Step& step : steps) {
        driver.ChooseEditItem(step.mode);
        driver.Click(step.button);
        const SelectionRect& box = driver.Frame().Selection();
        EXPECT_EQ(box.width, step.width) << step.mode << " " << step.button;
        EXPECT_EQ(box.height, step.height) << step.mode << " " << step.button;
        EXPECT_EQ(box.x, at.x);
        EXPECT_EQ(box.y, at.y);
    }
    target->Destroy();
}

TEST_F(FrameTest, RefusesEmptyAndOffScreenSelections) {
    driver.Frame().SetSelection({0, 0, 0, 0});
    driver.Click("crop");  // disabled for users, but F2 reaches the same command
    EXPECT_EQ(driver.StatusText(), Text("错误: 区域为空"));
    // Both boxes reach past the 1920 by 1080 screen the tests expect: one ends at x = 1 + 1920 =
    // 1921, the other starts at x = -1.
    for (const SelectionRect off : {SelectionRect{1, 0, 1920, 1080}, {-1, 10, 100, 100}}) {
        driver.Frame().SetSelection(off);
        driver.PressKey(WXK_F2);
        EXPECT_EQ(driver.StatusText(), Text("错误: 区域超出屏幕范围"));
        // A refused capture leaves no working image behind.
        EXPECT_FALSE(driver.Frame().WorkingImage().IsOk());
    }
    // The whole screen, exactly in bounds, is accepted.
    driver.Frame().SetSelection({0, 0, 1920, 1080});
    driver.PressKey(WXK_F2);
    EXPECT_EQ(driver.Frame().WorkingImage().GetSize(), wxSize(1920, 1080));
}

TEST_F(FrameTest, StatusLineTurnsRedForErrorsOnly) {
    const wxColour normal = driver.Frame().GetStatusBar()->GetBackgroundColour();
    driver.Frame().ShowStatus(Text("错误: 区域为空"));
    EXPECT_EQ(driver.Frame().GetStatusBar()->GetBackgroundColour(), wxColour(255, 127, 127));
    driver.Frame().ShowStatus(Text("错误: 图片异常"));
    EXPECT_EQ(driver.Frame().GetStatusBar()->GetBackgroundColour(), wxColour(255, 127, 127));
    // A non-error status, here a colour reading, gives the normal background back.
    driver.Frame().ShowStatus("#FF0000");
    EXPECT_EQ(driver.Frame().GetStatusBar()->GetBackgroundColour(), normal);
}

TEST_F(FrameTest, PastesAPngFromTheClipboardAndCopiesCrops) {
    ScopedTempDir dir;
    const wxImage picture = PatternImage(40, 30);
    const std::string file = dir.Path() + "/paste.png";
    ASSERT_TRUE(picture.SaveFile(file, wxBITMAP_TYPE_PNG));
    // xclip stays behind to serve the clipboard; it must not hold our output pipe open.
    ASSERT_EQ(RunProcess({"sh", "-c",
                          "xclip -selection clipboard -t image/png -i '" + file + "' >/dev/null"})
                  .exitCode,
              0);
    // The paste reads the PNG that the xclip process left on the clipboard.
    driver.PressKey('V', true);
    EXPECT_TRUE(SamePixels(driver.Frame().WorkingImage().ConvertToImage(), picture));
    EXPECT_EQ(driver.StatusText(), Text("从剪切板复制成功"));
    EXPECT_TRUE(driver.Button("export")->IsEnabled());

    // With this setting on, a capture also goes to the clipboard, which ClipboardPng then reads.
    wxGetApp().Config().GetSettings().UseClipboard.Set(true);
    const wxImage target = PatternImage(64, 48);
    PictureWindow* window = new PictureWindow(target, wxPoint(1500, 700));
    const wxPoint at = window->ScreenRect().GetPosition();
    driver.Frame().SetSelection({at.x, at.y, 64, 48});
    driver.PressKey(WXK_F2);
    EXPECT_TRUE(SamePixels(driver.Frame().WorkingImage().ConvertToImage(), target));
    EXPECT_TRUE(SamePixels(ClipboardPng(), target));
    window->Destroy();
}

TEST_F(FrameTest, TextOnTheClipboardIsNotAPicture) {
    RunProcess({"sh", "-c", "printf hello | xclip -selection clipboard >/dev/null"});
    PumpEvents(300);  // hear that an earlier test's clipboard content is no longer ours
    driver.PressKey('V', true);
    EXPECT_FALSE(driver.Frame().WorkingImage().IsOk());
    // Text on the clipboard gives no working image and leaves the status empty.
    EXPECT_TRUE(driver.StatusText().empty());
}

TEST_F(FrameTest, CtrlClickOnThePreviewReadsTheColourUnderThePointer) {
    wxImage red(64, 64);
    red.SetRGB(wxRect(0, 0, 64, 64), 255, 0, 0);
    driver.Frame().AcceptNewPicture(wxBitmap(red));
    wxWindow* preview = driver.Frame().Preview();
    const wxPoint inside = preview->ClientToScreen(wxPoint(20, 20));
    // The real pointer is moved over the preview and the test waits until the toolkit reports it
    // there, since the colour is read under the actual pointer.
    ASSERT_EQ(RunProcess({"xdotool", "mousemove", std::to_string(inside.x),
                          std::to_string(inside.y)})
                  .exitCode,
              0);
    ASSERT_TRUE(WaitFor([&] { return wxGetMousePosition() == inside; }));
    PumpEvents(100);
    wxMouseEvent click(wxEVT_LEFT_UP);
    click.SetControlDown(true);
    // The event's position is the same client point the pointer was moved to.
    click.SetPosition(wxPoint(20, 20));
    click.SetEventObject(preview);
    preview->ProcessWindowEvent(click);
    EXPECT_EQ(driver.StatusText(), "#FF0000");
}
