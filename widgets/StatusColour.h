#pragma once

#include <wx/colour.h>
#include <wx/string.h>

class wxWindow;

// The colour rule every status line of the program follows: a text containing the word for
// error shows light red, the next one without it restores the normal colour.
extern const wxColour kErrorStatusColour;

bool IsErrorStatus(const wxString& text, const wxString& errorWord);

// Sets the window's background (or text) colour for the text, only when it changes.
void ApplyStatusColour(wxWindow* window, const wxString& text, const wxString& errorWord,
                       const wxColour& normal, bool background);
