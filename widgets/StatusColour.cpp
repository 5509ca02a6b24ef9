/*
 * Chooses light red or the normal colour for a status text, and sets it on the window's background
 * or text only when it differs from the current colour.
 */
#include "widgets/StatusColour.h"

#include <wx/window.h>

const wxColour kErrorStatusColour(255, 127, 127, 255);

bool IsErrorStatus(const wxString& text, const wxString& errorWord) {
    // An empty error word never matches, so every text then gets the normal colour.
    return !errorWord.empty() && text.Find(errorWord) != wxNOT_FOUND;
}

void ApplyStatusColour(wxWindow* window, const wxString& text, const wxString& errorWord,
                       const wxColour& normal, bool background) {
    const wxColour wanted = IsErrorStatus(text, errorWord) ? kErrorStatusColour : normal;
    const wxColour current =
        background ? window->GetBackgroundColour() : window->GetForegroundColour();
    // Returning early keeps an unchanged colour from refreshing the window on every status update.
    if (current == wanted) return;
    if (background) {
        window->SetBackgroundColour(wanted);
    } else {
        window->SetForegroundColour(wanted);
    }
    window->Refresh();
}
