#include <gtest/gtest.h>

#include <cstdio>
#include <wx/image.h>

#include "app/PictaroApp.h"
#include "tests/support/HangWatchdog.h"

wxIMPLEMENT_APP_NO_MAIN(PictaroApp);

namespace {

// A failed toolkit check fails the test instead of waiting on a dialog nobody will close.
// Checks inside the toolkit's own sources (not its headers, which guard our calls) are its
// internal bookkeeping, e.g. about clipboard owners changing under it: only reported.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    if (file.StartsWith("./src/")) {
        std::fprintf(stderr, "toolkit check %s:%d %s: %s\n", static_cast<const char*>(file.utf8_str()),
                     line, static_cast<const char*>(cond.utf8_str()),
                     static_cast<const char*>(msg.utf8_str()));
        return;
    }
    ADD_FAILURE_AT(file.utf8_str(), line) << func << ": " << cond << " " << msg;
}

}  // namespace

// One application object for the whole binary: its settings start as a real start would,
// without the single-instance lock and without a main window.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The longest test waits about a minute for a recognition; none should take five.
    testing::UnitTest::GetInstance()->listeners().Append(
        new HangWatchdog(std::chrono::seconds(300)));
    wxSetAssertHandler(FailOnAssert);
    if (!wxEntryStart(argc, argv)) return 1;
    wxInitAllImageHandlers();
    // The store and lock file names follow the application name, as in the real program.
    wxGetApp().SetAppName("Pictaro");
    int result = 1;
    if (wxGetApp().Config().Start()) {
        // The main windows of the tests check for no update; the update's own tests start it.
        wxGetApp().Config().GetSettings().AutoUpdate.Set(false);
        result = RUN_ALL_TESTS();
    }
    wxEntryCleanup();
    return result;
}
