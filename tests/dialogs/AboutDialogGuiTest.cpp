/*
 * Opens the About dialog, checks its version and system labels, then clicks the support link with
 * a real pointer click and checks which address reached the opener. A script named xdg-open,
 * placed first on PATH, appends each address it gets to a file that the test reads back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <cstdlib>

#include "app/PictaroApp.h"
#include "base/Translate.h"
#include "dialogs/AboutDialog.h"
#include "tests/support/GuiWait.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TestFolders.h"

TEST(AboutDialog, ShowsVersionAndSystemAndOpensTheSupportPage) {
    // A browser stand-in earlier on PATH records what it is asked to open.
    ScopedTempDir bin;
    const std::string opened = bin.Path() + "/opened";
    // The script appends its first argument and a newline, so one click gives exactly one line.
    WriteWholeFile(bin.Path() + "/xdg-open", "#!/bin/sh\necho \"$1\" >> '" + opened + "'\n");
    // Made executable so that it can be run from PATH.
    chmod((bin.Path() + "/xdg-open").c_str(), 0755);
    const std::string path = bin.Path() + ":" + std::getenv("PATH");
    ScopedEnv pathVariable("PATH", path.c_str());

    auto* dialog = new AboutDialog(wxGetApp().Config().GetAddresses().supportPage, nullptr, wxID_ANY, _("关于"), wxDefaultPosition,
                                   wxSize(510, 460), wxDEFAULT_DIALOG_STYLE);
    dialog->Show();
    const auto label = [&](const char* name) {
        return dynamic_cast<wxStaticText*>(dialog->FindWindow(name))->GetLabel();
    };
    EXPECT_EQ(label("version_value"), "1.2024.2.6");
    // The description as the toolkit reports it, with nothing after it.
    EXPECT_EQ(label("system_value"), wxGetOsDescription());

    // A real click on the link.
    wxWindow* support = dialog->FindWindow("support_link");
    ASSERT_NE(support, nullptr);
    // Waits until the link is on screen, then pumps events so its position has settled before the
    // click is aimed.
    ASSERT_TRUE(WaitFor([&] { return support->IsShownOnScreen(); }));
    PumpEvents(200);
    // Centre of the link: its top-left corner on screen plus half its size.
    const wxPoint centre = support->GetScreenRect().GetPosition() + support->GetSize() / 2;
    ASSERT_EQ(RunProcess({"xdotool", "mousemove", std::to_string(centre.x),
                          std::to_string(centre.y), "click", "1"})
                  .exitCode,
              0);
    // The opener runs as a separate process, so the file is polled until it has content.
    EXPECT_TRUE(WaitFor([&] { return !ReadWholeFile(opened).empty(); }));
    PumpEvents(200);
    EXPECT_EQ(ReadWholeFile(opened),
              "https://" + std::string(wxGetApp().Config().GetAddresses().supportPage.utf8_str()) + "\n");
    // Destroy is deferred, so events are pumped to let it finish before the next test.
    dialog->Destroy();
    PumpEvents(20);
}
