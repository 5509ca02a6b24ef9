#include "core/ProgramPaths.h"

#include <wx/stdpaths.h>

#include "platform/FolderTree.h"

namespace {

const char kExportFolder[] = "PictaroExport";
const char kIconSetFolder[] = "PictaroExport/MultiForms";
const char kOcrFolder[] = "PictaroExport/OCR";
const char kDownloadFolder[] = "Download";

}  // namespace

ProgramPaths ProgramPaths::ForRunningProgram() {
    // Without the XDG layout the toolkit would put the store straight into $HOME.
    wxStandardPaths& standard = wxStandardPaths::Get();
    standard.SetFileLayout(wxStandardPaths::FileLayout_XDG);
    ProgramPaths paths;
    paths.configFolder = standard.GetUserConfigDir() + "/Pictaro";
    paths.programFile = standard.GetExecutablePath();
    paths.programFolder = paths.programFile.BeforeLast('/');
    return paths;
}

wxString ProgramPaths::ExportFolder() const { return programFolder + "/" + kExportFolder; }

wxString ProgramPaths::IconSetFolder() const { return programFolder + "/" + kIconSetFolder; }

wxString ProgramPaths::OcrFolder() const { return programFolder + "/" + kOcrFolder; }

bool ProgramPaths::MakeDownloadFolder() const { return EnsureFolder(kDownloadFolder, false); }

bool ProgramPaths::MakeExportFolder() const { return EnsureFolder(kExportFolder, true); }

bool ProgramPaths::MakeIconSetFolder() const { return EnsureFolder(kIconSetFolder, true); }

bool ProgramPaths::EnsureFolder(const wxString& relativePath, bool underProgramFolder) const {
    return EnsureFolderBelow(underProgramFolder ? programFolder : configFolder, relativePath);
}
