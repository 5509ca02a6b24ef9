#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>

// Hands a folder or a file to the desktop's own programs.

// Opens the folder in the file browser without waiting; false when nothing could be started.
bool OpenFolder(const wxString& path);
// Opens a text file for reading without waiting.
bool OpenTextFile(const wxString& path);
// Runs the paint program command with the image path appended and waits until it ends,
// calling whileWaiting meanwhile; false when the program could not be started.
bool EditInPaintProgram(const std::vector<std::string>& command, const wxString& path,
                        const std::function<void()>& whileWaiting = {});
