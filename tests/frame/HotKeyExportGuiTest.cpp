/*
 * Checks that F3 exports the working picture exactly once, whether the global hotkey or the main
 * window handles it. SetUp points the program folder at a temporary folder, turns off clipboard
 * use and export on crop, makes the driven frame the top window and gives it a 32 by 32 picture.
 * Exports counts the exported files under that folder. TearDown stops the hook, turns the hotkey
 * setting off and restores the saved paths, and leaves the two settings turned off in SetUp as
 * they are.
 */
#include <gtest/gtest.h>

#include <wx/dir.h>

#include "app/PictaroApp.h"
#include "capture/HotKeyHook.h"
#include "frame/PictaroFrame.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GuiWait.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TestFolders.h"
#include "tests/support/X11Windows.h"

namespace {

// F3 exports the working image: from anywhere on the desktop while the global hotkey is on,
// from the main window itself while it is off.
class HotKeyExportTest : public testing::Test {
protected:
    ScopedTempDir programFolder;
    ProgramPaths savedPaths;
    FrameDriver driver;

    void SetUp() override {
        PictaroConfig& config = wxGetApp().Config();
        // The earlier paths are kept so TearDown can restore them on the shared configuration.
        savedPaths = config.GetPaths();
        ProgramPaths paths = savedPaths;
        paths.programFolder = programFolder.Path();
        config.UsePaths(paths);
        config.GetSettings().UseClipboard.Set(false);
        config.GetSettings().ExportWhenCrop.Set(false);
        wxTheApp->SetTopWindow(&driver.Frame());
        driver.Frame().AcceptNewPicture(wxBitmap(PatternImage(32, 32)));
    }

    void TearDown() override {
        // The hook stops before the setting is cleared, so no hook is still running once the next
        // test starts.
        StopHotKeyHook();
        wxGetApp().Config().GetSettings().UseHotKey.Set(false);
        wxGetApp().Config().UsePaths(savedPaths);
        wxTheApp->SetTopWindow(nullptr);
    }

    size_t Exports() const {
        wxArrayString files;
        const wxString folder = programFolder.Path() + "/PictaroExport";
        // Counts Image_*.png files in the export folder and its subfolders, or 0 when nothing has
        // been exported yet.
        if (wxDirExists(folder)) wxDir::GetAllFiles(folder, &files, "Image_*.png");
        return files.size();
    }
};

}  // namespace

TEST_F(HotKeyExportTest, F3InAnotherProgramExportsOnceAndStillReachesIt) {
    const std::string keys = programFolder.Path() + "/xev.txt";
    // Line buffering through stdbuf makes each key event reach the log file as it happens, so the
    // log can be polled.
    BackgroundProcess witness({"sh", "-c", "exec stdbuf -oL xev -event keyboard > '" + keys + "'"});
    const unsigned long window = WaitForWindow("Event Tester", 10000);
    ASSERT_NE(window, 0u);
    // With --sync, xdotool waits until the focus has moved, so F3 goes to that window and not to
    // the frame.
    ASSERT_EQ(RunProcess({"xdotool", "windowfocus", "--sync", std::to_string(window)}).exitCode, 0);

    wxGetApp().Config().GetSettings().UseHotKey.Set(true);
    StartHotKeyHook();
    ASSERT_TRUE(IsHotKeyHookRunning());
    ASSERT_EQ(RunProcess({"xdotool", "key", "F3"}).exitCode, 0);
    EXPECT_TRUE(WaitFor([this] { return Exports() == 1; }));
    // After one export, 300 ms of events gives a second one time to show before the count is
    // checked again.
    PumpEvents(300);  // a second export would have arrived by now
    EXPECT_EQ(Exports(), 1u);
    // The key also has to appear in the other program's log, which shows the hook let it through.
    EXPECT_TRUE(WaitFor([&] { return ReadWholeFile(keys).find(", F3)") != std::string::npos; }))
        << ReadWholeFile(keys);

    // While the hotkey is on, the main window's own F3 leaves the work to it.
    driver.PressKey(WXK_F3);
    PumpEvents(100);
    EXPECT_EQ(Exports(), 1u);
}

TEST_F(HotKeyExportTest, F3InTheMainWindowExportsWhenTheHotKeyIsOff) {
    driver.PressKey(WXK_F3);
    // The count is read right after the key press, so the export has to happen while the key is
    // handled.
    EXPECT_EQ(Exports(), 1u);
    EXPECT_TRUE(driver.StatusText().EndsWith(".png"));
}
