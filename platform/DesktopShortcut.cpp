#include "platform/DesktopShortcut.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <filesystem>
#include <fstream>

namespace {

const char kLauncherName[] = "Pictaro.desktop";

// A desktop-entry string value: backslashes and control characters escaped.
std::string EntryValue(const std::string& text) {
    std::string value;
    for (char c : text) {
        switch (c) {
            case '\\':
                value += "\\\\";
                break;
            case '\n':
                value += "\\n";
                break;
            case '\t':
                value += "\\t";
                break;
            case '\r':
                value += "\\r";
                break;
            default:
                value += c;
        }
    }
    return value;
}

// One Exec argument, always quoted, so that spaces and reserved characters stay in it.
std::string ExecArgument(const std::string& argument) {
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
        if (c == '%') quoted += '%';  // a lone % would start a field code
    }
    return quoted + "\"";
}

std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

}  // namespace

// The toolkit reads the desktop folder from the user-dirs file, and answers with the home
// folder when none is named there (or it is missing); desktops then use ~/Desktop.
wxString UserDesktopFolder() {
    const wxString home = wxGetHomeDir();
    const wxString desktop = wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Desktop);
    return wxFileName::DirName(desktop).SameAs(wxFileName::DirName(home)) ? home + "/Desktop"
                                                                          : desktop;
}

std::string DesktopEntryText(const wxString& executable, const wxString& iconFile) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.0\n"
           "Name=Pictaro\n"
           "Exec=" +
           EntryValue(ExecArgument(Utf8(executable))) +
           "\n"
           "Icon=" +
           EntryValue(Utf8(iconFile)) +
           "\n"
           "Terminal=false\n"
           "Categories=Graphics;\n";
}

bool WriteDesktopLauncher(const wxString& folder, const wxString& executable,
                          const wxString& iconFile) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path base(std::string(folder.fn_str()));
    fs::create_directories(base, error);
    if (error) return false;
    const fs::path launcher = base / kLauncherName;
    const fs::path partial = base / (std::string(".") + kLauncherName + ".part");
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << DesktopEntryText(executable, iconFile);
        if (!out.flush()) return false;
    }
    fs::permissions(partial,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    error);
    // The rename replaces an older launcher in one step.
    if (!error) fs::rename(partial, launcher, error);
    if (!error) return true;
    fs::remove(partial, error);
    return false;
}

bool CreateDesktopShortcut(const wxString& executable, const wxImage& icon,
                           const wxString& iconFile) {
    if (!icon.IsOk() || !icon.SaveFile(iconFile, wxBITMAP_TYPE_PNG)) return false;
    return WriteDesktopLauncher(UserDesktopFolder(), executable, iconFile);
}
