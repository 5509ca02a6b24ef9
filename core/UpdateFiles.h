#pragma once

#include <wx/string.h>

struct ProgramPaths;

// The files of the self-update.
struct UpdateFiles {
    wxString downloadFolder;
    wxString archive;            // the downloaded ZIP archive
    wxString downloadedProgram;  // the program taken out of it
    wxString runningProgram;     // the executable of this run; a new build takes its place
    wxString programFolder;
    wxString oldProgram;  // where the running executable goes when a new build takes its place
    wxString helpAnimation;
    wxString denseHelpAnimation;

    static UpdateFiles For(const ProgramPaths& paths);
};

// The program's file inside the archive.
extern const char kArchiveProgramEntry[];
// The limit for the archive and for the program inside it.
constexpr long long kMaxUpdateBytes = 200LL * 1024 * 1024;
