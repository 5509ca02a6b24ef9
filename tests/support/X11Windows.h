#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/image.h>


// Looks at top-level windows of the test display from outside, as a desktop would. Each call
// has a connection of its own, so a test's "user" thread may call these (MonitorRects aside).

// The first shown window whose title contains title; 0 when none appears within timeoutMs.
unsigned long WaitForWindow(const std::string& title, int timeoutMs);

// Whether a shown window with that title exists right now.
bool WindowExists(const std::string& title);

// Asks the window to close as a window manager's close button does (WM_DELETE_WINDOW).
bool RequestClose(unsigned long window);

struct ShownWindow {
    unsigned long id = 0;
    std::string title;
    wxRect rect;  // where its contents are, in screen pixels
};

// The top-level windows of a process that are on the screen now: mapped, inside a mapped
// window manager frame when there is one. Menus and tooltips (override-redirect) count too.
std::vector<ShownWindow> ShownWindowsOf(pid_t pid);

// The monitors in screen pixels, also where the toolkit counts in scaled units. Main thread.
std::vector<wxRect> MonitorRects();

// The shown windows of the process that cover at least one whole monitor.
std::vector<ShownWindow> FullScreenWindowsOf(pid_t pid, const std::vector<wxRect>& monitors);

// The pixels of a rectangle of the screen as the X server holds them (no alpha); an invalid
// image when the rectangle is not entirely on the screen.
wxImage ScreenPixels(const wxRect& rect);

// Gives the window the keyboard focus as a click on it would: through the window manager's
// activation when one runs, directly otherwise.
bool Activate(unsigned long window);

// Runs xdotool with these arguments (real input through XTEST); true when it succeeded.
bool Xdotool(const std::vector<std::string>& arguments);

// A drag as a user makes it with the real pointer: press at `from`, move through `via` to `to`
// and release, with pauses the toolkit sees as separate events (screen pixels).
bool DragPointer(const wxPoint& from, const wxPoint& via, const wxPoint& to);
