/*
 * Derives every path the self-update touches from the program paths: the archive sits under a
 * fixed name in the download folder, and the moved-aside executable under a fixed name in the
 * program folder.
 */
#include "core/UpdateFiles.h"

#include "core/ProgramPaths.h"

const char kArchiveProgramEntry[] = "Pictaro";

UpdateFiles UpdateFiles::For(const ProgramPaths& paths) {
    UpdateFiles files;
    files.downloadFolder = paths.DownloadFolder();
    files.archive = files.downloadFolder + "/Pictaro.zip";
    files.downloadedProgram = paths.DownloadedProgramFile();
    files.runningProgram = paths.programFile;
    files.programFolder = paths.programFolder;
    files.oldProgram = paths.programFolder + "/.Pictaro.old";
    files.helpAnimation = paths.HelpAnimationFile();
    files.denseHelpAnimation = paths.DenseHelpAnimationFile();
    return files;
}
