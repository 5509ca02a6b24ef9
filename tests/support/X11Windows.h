#pragma once

#include <string>

// Looks at top-level windows of the test display from outside, as a desktop would.

// The first shown window whose title contains title; 0 when none appears within timeoutMs.
unsigned long WaitForWindow(const std::string& title, int timeoutMs);

// Whether a shown window with that title exists right now.
bool WindowExists(const std::string& title);

// Asks the window to close as a window manager's close button does (WM_DELETE_WINDOW).
bool RequestClose(unsigned long window);
