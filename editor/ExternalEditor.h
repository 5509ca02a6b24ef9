#pragma once

#include <functional>

#include <wx/bitmap.h>
#include <wx/string.h>

struct ExternalEditResult {
    bool changed = false;  // the editor saved a readable picture
    wxBitmap picture;      // the edited picture when changed
};

// Hands the working image to the chosen paint program through the file tempFile and waits until
// the user is done; progress and errors go through showStatus.
ExternalEditResult EditInExternalEditor(const wxBitmap& workingImage, const wxString& editorChoice,
                                        const wxString& tempFile,
                                        const std::function<void(const wxString&)>& showStatus);
