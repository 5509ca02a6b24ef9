#pragma once

#include <wx/string.h>

// The program's folders and files, worked out once at start.
struct ProgramPaths {
    wxString configFolder;   // the per-user folder of the program
    wxString programFile;    // the running executable
    wxString programFolder;  // the executable's folder
    // Where the export folders go: the program folder of a portable copy, or the user's
    // pictures folder when the program is installed where the user cannot write. Empty means
    // the program folder.
    wxString exportBase;

    // For the running program and the per-user configuration folder the toolkit reports.
    static ProgramPaths ForRunningProgram();

    // The user's pictures folder: XDG_PICTURES_DIR, or ~/Pictures when that is not set or
    // names the home folder itself.
    static wxString PicturesFolder();

    wxString LogFile() const { return configFolder + "/Pictaro.log"; }
    wxString HelpAnimationFile() const { return configFolder + "/help.gif"; }
    // The help animation drawn for screens of double density.
    wxString DenseHelpAnimationFile() const { return configFolder + "/help@2x.gif"; }
    wxString EditorTempFile() const { return configFolder + "/TmpToEdit.png"; }
    wxString UploadPngFile() const { return configFolder + "/TmpToUpload.png"; }
    wxString UploadJpegFile() const { return configFolder + "/TmpToUpload.jpeg"; }
    wxString LauncherIconFile() const { return configFolder + "/Pictaro.png"; }
    wxString DownloadFolder() const { return configFolder + "/Download"; }
    wxString DownloadedProgramFile() const { return DownloadFolder() + "/Pictaro"; }
    wxString ExportBase() const { return exportBase.empty() ? programFolder : exportBase; }
    wxString ExportFolder() const;
    wxString IconSetFolder() const;
    wxString OcrFolder() const;
    // The pictures sent for recognition, and the log of the recognitions.
    wxString OcrImageFolder() const { return OcrFolder() + "/OCRImages"; }
    wxString OcrLogFile() const { return OcrFolder() + "/OCRLog.txt"; }

    // Make sure the folder and every missing level above it exist.
    bool MakeDownloadFolder() const;
    bool MakeExportFolder() const;
    bool MakeIconSetFolder() const;
    bool MakeOcrImageFolder() const;

    // Makes sure a folder exists below the export base (true) or the configuration folder,
    // creating every missing level; an empty level ("a//b", "/a") fails.
    bool EnsureFolder(const wxString& relativePath, bool underExportBase) const;
};
