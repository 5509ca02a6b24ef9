/*
 * Hands paths to outside programs: folders and text files go to xdg-open without waiting, and a
 * paint command gets the path as its last argument and is waited for.
 */
#include "platform/DesktopHandOff.h"

#include "platform/ProcessLauncher.h"

namespace {

bool XdgOpen(const wxString& path) {
    return LaunchDetached({"xdg-open", std::string(path.fn_str())});
}

}  // namespace

bool OpenFolder(const wxString& path) { return XdgOpen(path); }

bool OpenTextFile(const wxString& path) { return XdgOpen(path); }

bool EditInPaintProgram(const std::vector<std::string>& command, const wxString& path,
                        const std::function<void()>& whileWaiting) {
    std::vector<std::string> argv = command;
    argv.emplace_back(path.fn_str());
    // Any exit status, even a failure code or 128 plus a signal, counts as started; only -1 from a
    // failed spawn gives false.
    return RunAndWait(argv, whileWaiting) >= 0;
}
