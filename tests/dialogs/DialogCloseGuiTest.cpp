#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include "app/PictaroApp.h"
#include "frame/PictaroFrame.h"
#include "widgets/PicturePanel.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GuiWait.h"
#include "tests/support/TestDesktop.h"
#include "tests/support/X11Windows.h"

// Leaving the dialogs as a user expects on a desktop: Escape, a Close button, the window
// manager's close request; and a Quit item in the File menu.

namespace {

// Remembers, for every modal dialog shown, whether it offers a button that closes it.
class CloseButtonSpy : public wxModalDialogHook {
public:
    CloseButtonSpy() { Register(); }
    ~CloseButtonSpy() override { Unregister(); }
    std::vector<bool> hasCloseButton;

protected:
    int Enter(wxDialog* dialog) override {
        bool found = false;
        for (const int id : {wxID_CLOSE, wxID_CANCEL}) {
            found |= dynamic_cast<wxButton*>(dialog->FindWindow(id)) != nullptr;
        }
        hasCloseButton.push_back(found);
        return wxID_NONE;  // show it
    }
    void Exit(wxDialog*) override {}
};

class DialogCloseTest : public testing::Test {
protected:
    void SetUp() override {
        SKIP_UNLESS_DESKTOP("standard");
        UsePlainSettings();
    }

    // A window of ours with this title that was not there before, waited for by the user.
    static ShownWindow WaitForNewWindow(const std::string& title) {
        ShownWindow found;
        PollFor([&] {
            for (const ShownWindow& window : ShownWindowsOf(getpid())) {
                if (window.title == title) found = window;
            }
            return found.id != 0;
        });
        return found;
    }

    FrameDriver driver;
};

struct DialogCase {
    const char* name;
    const char* title;  // the dialog's window title
    std::function<void(FrameDriver&)> open;
};

void ChooseMenuItem(FrameDriver& driver, int id) {
    wxCommandEvent choose(wxEVT_MENU, id);
    driver.Frame().ProcessWindowEvent(choose);
}

}  // namespace

TEST_F(DialogCloseTest, EscapeAndACloseButtonEndEveryDialog) {
    driver.Frame().AcceptNewPicture(wxBitmap(PatternImage(64, 64)));
    const DialogCase cases[] = {
        {"settings", "设置", [](FrameDriver& d) { d.ChooseEditItem("设置"); }},
        {"about", "关于", [](FrameDriver& d) { ChooseMenuItem(d, wxID_ABOUT); }},
        {"editor", "查看",
         [](FrameDriver& d) {
             wxMouseEvent twice(wxEVT_LEFT_DCLICK);
             twice.SetEventObject(d.Frame().Preview());
             d.Frame().Preview()->ProcessWindowEvent(twice);
         }},
    };
    for (const DialogCase& dialog : cases) {
        SCOPED_TRACE(dialog.name);
        CloseButtonSpy spy;
        bool escapeClosed = false;
        RunAsUser(
            [&] {
                const ShownWindow window = WaitForNewWindow(dialog.title);
                if (!window.id) return;
                Activate(window.id);
                Xdotool({"key", "Escape"});
                escapeClosed = PollFor(
                    [&] {
                        for (const ShownWindow& shown : ShownWindowsOf(getpid())) {
                            if (shown.id == window.id) return false;
                        }
                        return true;
                    },
                    2000);
                // Then the way that always works, so the test goes on.
                if (!escapeClosed) RequestClose(window.id);
            },
            [&] { dialog.open(driver); });
        EXPECT_TRUE(escapeClosed) << "Escape does not close it";
        ASSERT_EQ(spy.hasCloseButton.size(), 1u);
        EXPECT_TRUE(spy.hasCloseButton.front()) << "no Close button";
    }
}

TEST_F(DialogCloseTest, TheFileMenuHasQuitOnCtrlQ) {
    wxMenuBar* bar = driver.Frame().GetMenuBar();
    wxMenuItem* quit = bar->FindItem(wxID_EXIT);
    ASSERT_NE(quit, nullptr) << "no Quit item";
    EXPECT_EQ(quit->GetMenu(), bar->GetMenu(0)) << "Quit is not in the File menu";
    const wxAcceleratorEntry* accel = quit->GetAccel();
    ASSERT_NE(accel, nullptr);
    EXPECT_EQ(accel->GetKeyCode(), int('Q'));
    EXPECT_EQ(accel->GetFlags(), wxACCEL_CTRL);
    delete accel;
}
