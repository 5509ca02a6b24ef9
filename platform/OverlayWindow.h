#pragma once

#include <wx/defs.h>

// A full-screen overlay over every monitor: a window the window manager leaves alone (it would
// place a larger-than-monitor window where it likes and frame it), which therefore takes the
// keyboard for itself while it is shown. Each takes the toolkit's native widget of a
// top-level window.

// Before the window is first shown.
void KeepFromWindowManager(WXWidget window);
// Once it is on the screen; false while the keyboard cannot be had (yet).
bool GrabKeyboard(WXWidget window);
void ReleaseKeyboard(WXWidget window);
