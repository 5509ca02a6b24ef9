#pragma once

// The program reads the screen and the keyboard through X11. In a Wayland session it runs
// through XWayland, where it sees only the windows of X11 programs.

// Makes GTK open an X11 display (XWayland in a Wayland session); called before the toolkit
// starts.
void UseX11Display();

// Whether the desktop session is a Wayland one, as its environment says.
bool IsWaylandSession();
