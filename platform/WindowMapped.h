#pragma once

#include <functional>

class wxWindow;

// Runs the action once, soon after the window is first on the screen (under a window manager,
// when the manager has mapped it). Start-up work the window's first sight does not need waits
// for this instead of delaying and fattening the start. Nothing runs if the window goes first.
void CallWhenMapped(wxWindow& window, std::function<void()> action);
