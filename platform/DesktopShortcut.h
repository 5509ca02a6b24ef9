#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <string>

// A launcher for the program on the user's desktop: a "Pictaro.desktop" entry.

// The desktop folder the XDG user-dirs file names when it exists, else ~/Desktop.
wxString UserDesktopFolder();

// The launcher's text, starting the executable and showing the icon file.
std::string DesktopEntryText(const wxString& executable, const wxString& iconFile);

// Writes the launcher into the folder, creating the folder when needed and replacing a launcher
// already there, and makes it executable, as desktops require before they start it.
bool WriteDesktopLauncher(const wxString& folder, const wxString& executable,
                          const wxString& iconFile);

// Saves the icon as a PNG file and puts a launcher for the executable on the user's desktop.
bool CreateDesktopShortcut(const wxString& executable, const wxImage& icon,
                           const wxString& iconFile);
