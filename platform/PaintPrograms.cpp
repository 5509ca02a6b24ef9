/*
 * Finds and runs a paint program for one of the two stored choices. A choice maps to an override
 * variable, whose command is split shell-style, or else to a list of programs searched on PATH.
 * The first choice's program is waited for as a process; the second's is launched detached and
 * followed through X11 window titles holding the file's base name, since its process may end at
 * once. Every waiting loop calls whileWaiting before each sleep.
 */
#include "platform/PaintPrograms.h"

#include <glib.h>
#include <wx/filename.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/DesktopHandOff.h"
#include "platform/ProcessLauncher.h"
#include "platform/X11WindowFinder.h"

const char kPaintChoice[] = "MSPaint";
const char kPaint3DChoice[] = "MSPaint3D";

namespace {

// The window search repeats every 100 ms until it finds the window; once found, its disappearance
// is checked every 50 ms.
constexpr int kLookIntervalMs = 100;
constexpr int kGoneIntervalMs = 50;

// Candidates in order of preference; the first one found on PATH wins, and an unknown choice gets
// none.
std::vector<std::string> CandidatesFor(const wxString& choice) {
    if (choice == kPaintChoice) return {"kolourpaint", "pinta", "mtpaint", "drawing"};
    if (choice == kPaint3DChoice) return {"gimp", "krita"};
    return {};
}

// The full path of the program, or an empty string when PATH has no such executable; GLib's string
// is freed after the copy.
std::string FindOnPath(const std::string& program) {
    gchar* found = g_find_program_in_path(program.c_str());
    const std::string path = found ? found : "";
    g_free(found);
    return path;
}

void Sleep(int milliseconds, const std::function<void()>& whileWaiting) {
    if (whileWaiting) whileWaiting();
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace

const char* PaintOverrideVariable(const wxString& choice) {
    if (choice == kPaintChoice) return "PICTARO_PAINT";
    if (choice == kPaint3DChoice) return "PICTARO_PAINT3D";
    return nullptr;
}

std::vector<std::string> PaintProgramCommand(const wxString& choice) {
    const char* variable = PaintOverrideVariable(choice);
    if (!variable) return {};
    // A set but empty variable falls through to the candidate list, like an unset one.
    if (const char* command = std::getenv(variable); command && *command) {
        return SplitCommandWords(command);
    }
    for (const std::string& program : CandidatesFor(choice)) {
        const std::string found = FindOnPath(program);
        if (!found.empty()) return {found};
    }
    return {};
}

std::vector<std::string> SplitCommandWords(const std::string& command) {
    gint count = 0;
    gchar** argv = nullptr;
    // An empty or unbalanced command gives no words.
    if (!g_shell_parse_argv(command.c_str(), &count, &argv, nullptr)) return {};
    std::vector<std::string> words(argv, argv + count);
    g_strfreev(argv);
    return words;
}

PaintRun RunPaintProgram(const wxString& choice, const wxString& path,
                         const std::function<void()>& whileWaiting) {
    // NoEditor only for an unknown choice; a known choice with no program found is NotStarted.
    if (!PaintOverrideVariable(choice)) return PaintRun::NoEditor;
    const std::vector<std::string> command = PaintProgramCommand(choice);
    if (command.empty()) return PaintRun::NotStarted;
    const bool started = choice == kPaint3DChoice
                             ? EditInWindowedPaintProgram(command, path, 5000, whileWaiting)
                             : EditInPaintProgram(command, path, whileWaiting);
    return started ? PaintRun::Done : PaintRun::NotStarted;
}

bool EditInWindowedPaintProgram(const std::vector<std::string>& command, const wxString& path,
                                int lookTimeoutMs, const std::function<void()>& whileWaiting) {
    std::vector<std::string> argv = command;
    argv.emplace_back(path.fn_str());
    if (!LaunchDetached(argv)) return false;
    const std::string marker(wxFileName(path).GetName().utf8_str());
    X11WindowFinder finder;
    unsigned long window = 0;
    // With the 5000 ms timeout at most 50 looks are made; when no window is ever seen, the call
    // returns true right after giving up.
    for (int waited = 0; !window && waited < lookTimeoutMs; waited += kLookIntervalMs) {
        window = finder.FindByTitlePart(marker);
        if (!window) Sleep(kLookIntervalMs, whileWaiting);
    }
    // A program that keeps its window but closes the picture drops the name from the title,
    // so the wait ends when no window carries the name any more.
    while (window) {
        Sleep(kGoneIntervalMs, whileWaiting);
        window = finder.FindByTitlePart(marker);
    }
    return true;
}
