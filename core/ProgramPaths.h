#pragma once

#include <wx/string.h>

// The program's folders and files, worked out once at start.
struct ProgramPaths {
    wxString configFolder;   // the per-user folder of the program
    wxString programFile;    // the running executable
    wxString programFolder;  // the executable's folder, base of the exports

    // For the running program and the per-user configuration folder the toolkit reports.
    static ProgramPaths ForRunningProgram();

    wxString LogFile() const { return configFolder + "/Pictaro.log"; }
    wxString HelpAnimationFile() const { return configFolder + "/help.gif"; }
    wxString EditorTempFile() const { return configFolder + "/TmpToEdit.png"; }
    wxString UploadPngFile() const { return configFolder + "/TmpToUpload.png"; }
    wxString UploadJpegFile() const { return configFolder + "/TmpToUpload.jpeg"; }
    wxString LauncherIconFile() const { return configFolder + "/Pictaro.png"; }
    wxString DownloadFolder() const { return configFolder + "/Download"; }
    wxString DownloadedProgramFile() const { return DownloadFolder() + "/Pictaro"; }
    wxString ExportFolder() const;
    wxString IconSetFolder() const;
    wxString OcrFolder() const;

    // Make sure the folder and every missing level above it exist.
    bool MakeDownloadFolder() const;
    bool MakeExportFolder() const;
    bool MakeIconSetFolder() const;

    // Makes sure a folder exists below the program folder (true) or the configuration folder,
    // creating every missing level; an empty level ("a//b", "/a") fails.
    bool EnsureFolder(const wxString& relativePath, bool underProgramFolder) const;
};
