/*
 * Drives the hand-off of the working picture to an outside paint program and checks what comes
 * back and which status lines are reported. Each paint program is a shell script written into a
 * temporary folder and chosen through the PICTARO_PAINT or PICTARO_PAINT3D environment variables,
 * and the script gets the temporary file as its first argument. A saved file comes back as the new
 * picture; an untouched, broken, oversized or missing-program case leaves it unchanged with a
 * matching status text. For the second editor choice a separate thread shows an X11 window titled
 * after the temporary file, and the test times how long the hand-off waits for that window to
 * close.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "app/PictaroApp.h"
#include "base/Translate.h"
#include "editor/ExternalEditor.h"
#include "base/PictureCompare.h"
#include "platform/PaintPrograms.h"
#include "tests/support/PictureCorpus.h"
#include "tests/support/TestFolders.h"
#include "tests/support/X11Windows.h"

// Last: its macros (None, Bool, Status) would clash with names in the headers above.
#include <X11/Xlib.h>

namespace {

using Clock = std::chrono::steady_clock;

// Builds a width by height picture with every pixel set to red and fixed green 20 and blue 30, so
// two fills are equal only when their sizes and red values match.
wxImage Filled(int width, int height, unsigned char red) {
    wxImage picture(width, height, false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.SetRGB(x, y, red, 20, 30);
    }
    return picture;
}

// Runs the hand-off with a paint program written as a shell script, recording the status lines.
class ExternalEditorTest : public testing::Test {
protected:
    ScopedTempDir folder;
    std::vector<wxString> statuses;
    const ProgramPaths& paths = wxGetApp().Config().GetPaths();
    wxString editor;

    // Every call rewrites the same script file, so only the last program written is the one that
    // runs.
    std::string Program(const std::string& script) {
        // The file name contains a space, which shows whether the command is quoted where it is
        // run.
        const std::string path = folder.Path() + "/paint program";
        WriteWholeFile(path, "#!/bin/sh\n" + script + "\n");
        chmod(path.c_str(), 0755);
        // Single quotes keep the path with its space as one word when the returned command is
        // split by the shell.
        return "'" + path + "'";
    }

    // Each status text the hand-off reports is appended in order, so a test can check the full
    // sequence or only the last entry.
    ExternalEditResult Edit(const wxBitmap& picture) {
        return EditInExternalEditor(picture, editor, paths.EditorTempFile(),
                                    [this](const wxString& text) { statuses.push_back(text); });
    }
};

// A top-level window titled like an editor holding the temporary file, for a while.
void ShowStandInWindow(int milliseconds) {
    // The thread opens its own display connection, and without a display it returns at once, so no
    // window appears.
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 100, 80, 0, 0, 0);
    XStoreName(display, window, "TmpToEdit.png - Stand-in");
    XMapWindow(display, window);
    XFlush(display);
    // The window stays mapped for the given time, which sets how long a hand-off that waits for it
    // must block.
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    XDestroyWindow(display, window);
    XCloseDisplay(display);
}

}  // namespace

TEST_F(ExternalEditorTest, SavedPictureComesBackAndAnUnsavedOneChangesNothing) {
    const wxString edited = folder.Path() + "/edited.png";
    ASSERT_TRUE(Filled(7, 5, 200).SaveFile(edited, wxBITMAP_TYPE_PNG));
    editor = kPaintChoice;
    const wxBitmap working(Filled(10, 10, 1));

    // The script copies the prepared 7 by 5 picture over the file it is given, which stands for a
    // user saving in the editor.
    ScopedEnv saving("PICTARO_PAINT",
                     Program("cp '" + std::string(edited.fn_str()) + "' \"$1\"").c_str());
    const ExternalEditResult saved = Edit(working);
    ASSERT_TRUE(saved.changed);
    EXPECT_TRUE(SamePicture(saved.picture.ConvertToImage(), Filled(7, 5, 200)));
    // A successful hand-off reports the prompt first and then clears the status with an empty
    // text.
    EXPECT_EQ(statuses, (std::vector<wxString>{_("编辑图片, 后请关闭编辑器"), wxString()}));

    ScopedEnv closing("PICTARO_PAINT", Program("exit 0").c_str());
    // The script leaves the file as it was written, so the result is unchanged and the status
    // still ends cleared.
    EXPECT_FALSE(Edit(working).changed);
    EXPECT_EQ(statuses.back(), wxString());
}

TEST_F(ExternalEditorTest, FaultsLeaveTheWorkingImageWithAMessage) {
    editor = kPaintChoice;
    const wxBitmap working(Filled(10, 10, 1));
    {
        // Text written over the temporary file makes it unreadable as a picture, which leads to
        // the temporary-picture error.
        ScopedEnv broken("PICTARO_PAINT", Program("echo broken > \"$1\"").c_str());
        EXPECT_FALSE(Edit(working).changed);
        EXPECT_EQ(statuses.back(), _("错误: 临时图片异常"));
    }
    {
        ScopedEnv missing("PICTARO_PAINT", "/nonexistent/paint");
        EXPECT_FALSE(Edit(working).changed);
        EXPECT_EQ(statuses.back(), _("错误: 无法启动编辑器"));
    }
    // This runs after both scopes have ended, so the environment is back to its earlier value; an
    // empty bitmap is refused before any program is started.
    EXPECT_FALSE(Edit(wxBitmap()).changed);
    EXPECT_EQ(statuses.back(), _("错误: 请先截图"));
}

TEST_F(ExternalEditorTest, SecondChoiceWaitsForTheEditorWindowToClose) {
    editor = kPaint3DChoice;
    // Like a program that hands the file to a copy already running, the command ends at once.
    ScopedEnv paint3d("PICTARO_PAINT3D", Program("exit 0").c_str());
    // The window appears on another thread while the hand-off runs, and it lives 1500 ms from the
    // moment it is shown.
    std::thread standIn(ShowStandInWindow, 1500);
    const auto started = Clock::now();
    const ExternalEditResult result = Edit(wxBitmap(Filled(10, 10, 1)));
    const auto waited = Clock::now() - started;
    standIn.join();
    EXPECT_FALSE(result.changed);
    // The lower bound leaves 100 ms of slack under the window's 1500 ms lifetime, and the upper
    // bound catches a wait that goes on long after the window is gone.
    EXPECT_GE(waited, std::chrono::milliseconds(1400));
    EXPECT_LT(waited, std::chrono::milliseconds(4500));
    EXPECT_FALSE(WindowExists("TmpToEdit.png - Stand-in"));
}

TEST_F(ExternalEditorTest, SecondChoiceGivesUpWhenNoWindowAppears) {
    const auto started = Clock::now();
    // The command "true" ends at once and no window with the file's name ever shows, so the call
    // has to stop waiting on its own with the 300 limit it is given, well under 2 s.
    EXPECT_TRUE(EditInWindowedPaintProgram({"true"}, folder.Path() + "/TmpToEdit.png", 300));
    EXPECT_LT(Clock::now() - started, std::chrono::milliseconds(2000));
}

TEST_F(ExternalEditorTest, AnEditedPictureBeyondTheLimitsIsRefusedLikeADrop) {
    editor = kPaintChoice;
    const std::string huge = folder.Path() + "/huge.png";
    // A 10000 by 10000 PNG is past the picture limits, so it is refused with the same
    // temporary-picture error as a broken file.
    WriteWholeFile(huge, corpus::PngSized(10000, 10000));
    ScopedEnv saving("PICTARO_PAINT", Program("cp '" + huge + "' \"$1\"").c_str());
    EXPECT_FALSE(Edit(wxBitmap(Filled(10, 10, 1))).changed);
    EXPECT_EQ(statuses.back(), _("错误: 临时图片异常"));
}
