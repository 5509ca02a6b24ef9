#include <wx/log.h>

#include "base/CommandLine.h"
#include "app/PictaroApp.h"
#include "platform/DesktopSession.h"

wxIMPLEMENT_APP_NO_MAIN(PictaroApp);

namespace {

// A failed toolkit check goes to the log; a modal assert box would stop the user's work.
void LogAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
               const wxString& msg) {
    wxLogError("Assert %s(%d) %s: %s %s", file, line, func, cond, msg);
}

}  // namespace

int main(int argc, char** argv) {
    // Answered before the toolkit starts, so it works without a display.
    if (IsVersionQuery(argc, argv)) {
        PrintVersion();
        return 0;
    }
    wxSetAssertHandler(LogAssert);
    // Screen reads and the global keys need X11; in a Wayland session that is XWayland.
    UseX11Display();
    return wxEntry(argc, argv);
}
