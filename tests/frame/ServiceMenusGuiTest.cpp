/*
 * Checks the main window's service items: the account dialog, the upload dialog and the items that
 * open web pages. DialogSession hooks modal dialogs so a dialog of one type shows for real while
 * the test's work runs inside its loop and ends it; FakeBrowser makes a script the desktop's
 * handler of http and https addresses and reads back what it was asked to open. The sign-in talks
 * to a local TestWebServer whose address is passed through an environment variable.
 */
#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/hyperlink.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/PictaroApp.h"
#include "base/Translate.h"
#include "capture/BorderDialog.h"
#include "frame/PictaroFrame.h"
#include "platform/ScreenCapture.h"
#include "platform/WebAddress.h"
#include "platform/WindowPlacement.h"
#include "service/UploadDialog.h"
#include "service/UserDialog.h"
#include "tests/support/DialogControls.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GuiWait.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestPicture.h"
#include "tests/support/TestWebServer.h"
#include "tests/support/X11Windows.h"
#include "widgets/PicturePanel.h"

namespace {

// Lets a dialog of the kind open for real and works it once its modal loop runs; the work
// ends the loop. Dialogs of other kinds are left alone.
template <typename Dialog>
class DialogSession : public wxModalDialogHook {
public:
    explicit DialogSession(std::function<void(Dialog*)> work) : m_work(std::move(work)) {
        Register();
    }
    ~DialogSession() override { Unregister(); }
    std::vector<Dialog*> opened;

protected:
    // Every dialog gets wxID_NONE, so each shows and runs its loop and several sessions can be
    // registered at once, each acting only on its own type.
    int Enter(wxDialog* dialog) override {
        auto* ours = dynamic_cast<Dialog*>(dialog);
        if (!ours) return wxID_NONE;  // another session's
        // One entry per showing, so a dialog shown twice is recorded twice.
        opened.push_back(ours);
        // The work is queued to run inside the dialog's loop and must end that loop itself.
        ours->CallAfter([this, ours] { m_work(ours); });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::function<void(Dialog*)> m_work;
};

// The session's handler of web addresses for one test: a script that writes down each address
// it is asked to open.
class FakeBrowser {
public:
    // XDG_DATA_HOME and XDG_CONFIG_HOME must both be set; the entry's Exec passes the address as
    // %u, so the script gets it as its first argument and appends it as one line to the record.
    FakeBrowser() {
        wxGetEnv("XDG_DATA_HOME", &m_dataHome);
        wxGetEnv("XDG_CONFIG_HOME", &m_configHome);
        wxMkdir(m_dataHome + "/applications");
        m_script = m_dataHome + "/pictaro-test-browser.sh";
        m_record = m_dataHome + "/pictaro-test-browser.txt";
        WriteWholeFile(Path(m_script),
                       "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + Path(m_record) + "'\n");
        // The entry can only launch the script once it is executable.
        wxExecute("chmod +x " + m_script, wxEXEC_SYNC);
        WriteWholeFile(Path(Desktop()),
                       "[Desktop Entry]\nType=Application\nName=Test browser\n"
                       "Exec=" +
                           Path(m_script) +
                           " %u\n"
                           "MimeType=x-scheme-handler/http;x-scheme-handler/https;\n");
        // mimeapps.list makes the entry the default for both schemes.
        WriteWholeFile(Path(MimeApps()),
                       "[Default Applications]\n"
                       "x-scheme-handler/http=pictaro-test-browser.desktop\n"
                       "x-scheme-handler/https=pictaro-test-browser.desktop\n");
    }
    // Removes only the files it wrote; the applications folder is left.
    ~FakeBrowser() {
        for (const wxString& file : {m_script, m_record, Desktop(), MimeApps()}) {
            if (wxFileExists(file)) wxRemoveFile(file);
        }
    }

    // Waits for the count of addresses opened so far.
    std::vector<std::string> Opened(std::size_t count) const {
        std::vector<std::string> lines;
        // Re-reads and splits the whole record on each poll, keeping only lines that end in a
        // newline; after WaitFor gives up it returns what it found, which may be fewer than count.
        WaitFor([&] {
            lines.clear();
            if (!wxFileExists(m_record)) return false;
            const std::string text = ReadWholeFile(Path(m_record));
            std::size_t start = 0;
            for (std::size_t end; (end = text.find('\n', start)) != std::string::npos;
                 start = end + 1) {
                lines.push_back(text.substr(start, end - start));
            }
            return lines.size() >= count;
        });
        return lines;
    }

private:
    // A narrow UTF-8 copy of the path for the file helpers.
    static std::string Path(const wxString& file) { return std::string(file.utf8_str()); }
    wxString Desktop() const { return m_dataHome + "/applications/pictaro-test-browser.desktop"; }
    wxString MimeApps() const { return m_configHome + "/mimeapps.list"; }

    wxString m_dataHome;
    wxString m_configHome;
    wxString m_script;
    wxString m_record;
};

}  // namespace

// Through the real modal loop: the dialog opens over the main window, and a close request while
// a sign-in waits on a silent server ends the dialog without waiting for the time-out.
TEST(ServiceMenus, UserItemOpensTheAccountDialogAndClosingItEndsAWaitingSignIn) {
    TestWebServer server;
    ASSERT_TRUE(server.Started());
    TestRoute silent;
    // A hanging route never answers, so the sign-in can only end by the close request or by its
    // time-out.
    silent.hang = true;
    server.SetRoute("/api/clientLogin", silent);
    const ScopedEnv service("PICTARO_SERVICE_URL", server.HttpAddress().c_str());
    FrameDriver driver;
    EXPECT_TRUE(driver.MenuItem("文件", "用户")->IsEnabled());

    using Clock = std::chrono::steady_clock;
    Clock::time_point closeAsked;
    DialogSession<UserDialog> session([&](UserDialog* dialog) {
        EXPECT_EQ(dialog->GetTitle(), _("用户"));
        // The dialog takes the main window's size.
        EXPECT_EQ(dialog->GetSize(), driver.Frame().GetSize());
        ControlOf<wxTextCtrl>(dialog, "email")->ChangeValue("someone@example.com");
        ControlOf<wxTextCtrl>(dialog, "password")->ChangeValue("secret");
        PressButton(dialog, "login");
        EXPECT_TRUE(WaitFor([&] { return server.Requests().size() == 1; }));
        EXPECT_TRUE(dialog->IsSigningIn());
        // The dialog's window is looked up by its title, waiting up to 5 s, so a close can be
        // requested of it from outside.
        const unsigned long window =
            WaitForWindow(std::string(dialog->GetTitle().utf8_str()), 5000);
        closeAsked = Clock::now();
        // If no window is found or the request fails, ending the loop directly keeps the test from
        // hanging.
        if (!window || !RequestClose(window)) dialog->EndModal(wxID_CANCEL);
    });
    driver.ChooseMenuItem("文件", "用户");
    ASSERT_EQ(session.opened.size(), 1u);
    // The sign-in would wait 8 s for its time-out.
    EXPECT_LT(Clock::now() - closeAsked, std::chrono::seconds(4));
    // A sign-in ended by closing leaves the account unregistered.
    EXPECT_FALSE(wxGetApp().Config().GetSettings().Registered.Read());
}

TEST(ServiceMenus, UploadItemFollowsTheWorkingImageAndTheBorderStepsAsideForTheDialog) {
    FrameDriver driver;
    PictaroFrame& frame = driver.Frame();
    EXPECT_FALSE(driver.MenuItem("工具", "上传分享")->IsEnabled());
    // The item is disabled without a working image, yet choosing it through the driver still runs
    // and reports the upload's picture error.
    driver.ChooseMenuItem("工具", "上传分享");
    EXPECT_EQ(driver.StatusText(), _("上传错误: 图片异常"));

    const wxImage picture = TestPicture(256, 256, false);
    frame.AcceptNewPicture(wxBitmap(picture));
    EXPECT_TRUE(driver.MenuItem("工具", "上传分享")->IsEnabled());
    driver.Click("adjust");
    ASSERT_NE(frame.Border(), nullptr);
    BorderDialog* border = frame.Border();
    // What the screen shows where the border stands: its outline.
    ASSERT_TRUE(WaitFor([border] { return border->IsShownOnScreen(); }));
    PumpEvents(300);
    // A screenshot of the border's place while the outline shows; borderShown compares later
    // screenshots with it, so it turns false once the outline has left the screen.
    const wxRect place(PlacedPosition(*border), border->GetSize());
    const wxImage withBorder = CaptureScreenRect(place).ConvertToImage();
    const auto borderShown = [&] {
        return bool(SamePixels(CaptureScreenRect(place).ConvertToImage(), withBorder));
    };

    DialogSession<UploadDialog> session([&](UploadDialog* dialog) {
        // While the upload dialog runs, the border is hidden both as a window and on the screen.
        EXPECT_FALSE(border->IsShown());
        EXPECT_TRUE(WaitFor([&] { return !borderShown(); }));
        EXPECT_EQ(dialog->GetTitle(), _("上传分享"));
        // The window manager's frame settles after the dialog is mapped.
        PumpEvents(300);
        EXPECT_EQ(dialog->GetSize(), frame.GetSize());
        auto* preview = ControlOf<PicturePanel>(dialog, "preview");
        EXPECT_TRUE(WaitFor([&] { return preview->Picture().IsOk(); }));
        EXPECT_TRUE(SamePixels(preview->Picture().ConvertToImage(), picture));
        dialog->EndModal(wxID_CANCEL);
    });
    // Used twice: the border must come back after each, and the same dialog object is shown again.
    for (int use = 0; use < 2; ++use) {
        driver.ChooseMenuItem("工具", "上传分享");
        EXPECT_TRUE(border->IsShown());
        EXPECT_TRUE(WaitFor(borderShown));
    }
    ASSERT_EQ(session.opened.size(), 2u);
    EXPECT_EQ(session.opened[0], session.opened[1]);  // made once, shown again
}

TEST(ServiceMenus, GalleryRegisterAndHelpOpenTheirPagesInTheBrowser) {
    const FakeBrowser browser;
    const WebAddresses& addresses = wxGetApp().Config().GetAddresses();
    FrameDriver driver;
    // The gallery item opens its page without a dialog.
    driver.ChooseMenuItem("工具", "画廊");
    DialogSession<UserDialog> account([](UserDialog* dialog) {
        PressButton(dialog, "register");
        dialog->EndModal(wxID_CANCEL);
    });
    driver.ChooseMenuItem("文件", "用户");
    // Waiting here keeps the order of the first two addresses fixed before the upload adds the
    // third.
    ASSERT_EQ(browser.Opened(2).size(), 2u);
    driver.Frame().AcceptNewPicture(wxBitmap(TestPicture(256, 256, false)));
    DialogSession<UploadDialog> upload([](UploadDialog* dialog) {
        auto* help = ControlOf<wxHyperlinkCtrl>(dialog, "help");
        // A hyperlink event is sent as a click would send it, so the dialog's own handler opens
        // the help address.
        wxHyperlinkEvent click(help, help->GetId(), help->GetURL());
        help->ProcessWindowEvent(click);
        dialog->EndModal(wxID_CANCEL);
    });
    driver.ChooseMenuItem("工具", "上传分享");
    const std::vector<std::string> opened = browser.Opened(3);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], addresses.gallerySite);
    EXPECT_EQ(opened[1], addresses.registerPage);
    // The help address is expected through WebUrl, the other two as stored.
    EXPECT_EQ(opened[2], WebUrl(addresses.uploadHelp));
}
