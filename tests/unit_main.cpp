#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/app.h>
#include <wx/debug.h>

namespace {

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str(), line) << func << ": " << cond << " " << msg;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    wxSetAssertHandler(FailOnAssert);
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk()) return 1;
    // The store and lock file names follow the application name, as in the real program.
    wxAppConsole::GetInstance()->SetAppName("Pictaro");
    wxInitAllImageHandlers();
    return RUN_ALL_TESTS();
}
