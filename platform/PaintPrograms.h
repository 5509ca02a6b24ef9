#pragma once

#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

// The two paint-program choices of the settings keep their stored names: the first is a paint
// program that the user closes when done, the second one that may hand the file to a copy
// already running, so its window, not its process, tells when the user is done.
extern const char kPaintChoice[];    // "MSPaint"
extern const char kPaint3DChoice[];  // "MSPaint3D"

// The environment variable whose command, when set, is used for a choice.
const char* PaintOverrideVariable(const wxString& choice);

// The command that edits a file for a choice, the file itself not included: the override
// variable's command split into words, else the first program of the choice's list found on
// PATH. Empty for an unknown choice or when there is no such program.
std::vector<std::string> PaintProgramCommand(const wxString& choice);

// Splits a command into words as a shell does for blanks, quotes and backslashes, without
// running one (no variables, globs or redirections); no words for an unbalanced quote.
std::vector<std::string> SplitCommandWords(const std::string& command);

enum class PaintRun { NoEditor, Done, NotStarted };

// Runs the choice's program on the file and returns when the user is done with it, calling
// whileWaiting (when given) every few milliseconds meanwhile.
PaintRun RunPaintProgram(const wxString& choice, const wxString& path,
                         const std::function<void()>& whileWaiting = {});

// Starts the program on the file without waiting, then waits until a top-level window whose
// title contains the file's base name has appeared and gone again; gives up looking after
// lookTimeoutMs if none appears. False when the program could not be started.
bool EditInWindowedPaintProgram(const std::vector<std::string>& command, const wxString& path,
                                int lookTimeoutMs = 5000,
                                const std::function<void()>& whileWaiting = {});
