#pragma once

#include <wx/colour.h>

class wxWindow;

// Whether the window, as the screen shows it now, has something drawn in this colour: a pixel
// at least half way from the window's background (its most common pixel) to the colour, on
// the line between the two, as the smoothed strokes of text are.
bool ShowsColour(const wxWindow* window, const wxColour& colour);

// Waits, running events, until the window shows (or no longer shows) the colour.
bool WaitForColour(const wxWindow* window, const wxColour& colour, bool shown = true,
                   int timeoutMs = 3000);
