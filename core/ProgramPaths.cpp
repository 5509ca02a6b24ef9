/*
 * Works out the program's folders at start and makes sure they exist when needed.
 * ForRunningProgram takes the configuration folder from the XDG layout, along with the executable
 * and its folder. It sets exportBase to the pictures folder only when the program folder is not
 * writable. The folder getters and Make methods join the same fixed relative paths onto ExportBase
 * or configFolder, and the Make methods pass them to EnsureFolderBelow.
 */
#include "core/ProgramPaths.h"

#include <unistd.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "platform/FolderTree.h"

namespace {

const char kExportFolder[] = "PictaroExport";
// These relative paths nest inside the export folder, so making the icon-set or OCR image folder
// also makes the levels above it.
const char kIconSetFolder[] = "PictaroExport/MultiForms";
const char kOcrFolder[] = "PictaroExport/OCR";
const char kOcrImageFolder[] = "PictaroExport/OCR/OCRImages";
const char kDownloadFolder[] = "Download";

}  // namespace

ProgramPaths ProgramPaths::ForRunningProgram() {
    // Without the XDG layout the toolkit would put the store straight into $HOME.
    wxStandardPaths& standard = wxStandardPaths::Get();
    // Set before GetUserConfigDir is asked, since the layout decides the folder it reports.
    standard.SetFileLayout(wxStandardPaths::FileLayout_XDG);
    ProgramPaths paths;
    paths.configFolder = standard.GetUserConfigDir() + "/Pictaro";
    paths.programFile = standard.GetExecutablePath();
    paths.programFolder = paths.programFile.BeforeLast('/');
    // An installed program's folder (/usr/bin) is not the user's to write in.
    if (access(paths.programFolder.fn_str(), W_OK) != 0) paths.exportBase = PicturesFolder();
    return paths;
}

wxString ProgramPaths::PicturesFolder() {
    const wxString home = wxGetHomeDir();
    wxString folder;
    // A relative XDG_PICTURES_DIR is ignored, and the toolkit's pictures folder is asked for
    // instead.
    if (!wxGetEnv("XDG_PICTURES_DIR", &folder) || !folder.StartsWith("/")) {
        folder = wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Pictures);
    }
    const bool isHome = wxFileName::DirName(folder).SameAs(wxFileName::DirName(home));
    // When the toolkit reports the home folder itself, or nothing, home + "/Pictures" is used; for
    // example, /home/u becomes /home/u/Pictures.
    return isHome || folder.empty() ? home + "/Pictures" : folder;
}

wxString ProgramPaths::ExportFolder() const { return ExportBase() + "/" + kExportFolder; }

wxString ProgramPaths::IconSetFolder() const { return ExportBase() + "/" + kIconSetFolder; }

wxString ProgramPaths::OcrFolder() const { return ExportBase() + "/" + kOcrFolder; }

bool ProgramPaths::MakeDownloadFolder() const { return EnsureFolder(kDownloadFolder, false); }

bool ProgramPaths::MakeExportFolder() const { return EnsureFolder(kExportFolder, true); }

bool ProgramPaths::MakeIconSetFolder() const { return EnsureFolder(kIconSetFolder, true); }

bool ProgramPaths::MakeOcrImageFolder() const { return EnsureFolder(kOcrImageFolder, true); }

// The download folder is the only one made below configFolder; the others go below ExportBase.
bool ProgramPaths::EnsureFolder(const wxString& relativePath, bool underExportBase) const {
    return EnsureFolderBelow(underExportBase ? ExportBase() : configFolder, relativePath);
}
