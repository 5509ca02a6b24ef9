/*
 * Reads and sets the environment variables that decide how GTK reaches the display.
 */
#include "platform/DesktopSession.h"

#include <cstdlib>
#include <cstring>

void UseX11Display() {
    setenv("GDK_BACKEND", "x11", 1);
}

bool IsWaylandSession() {
    const char* type = std::getenv("XDG_SESSION_TYPE");
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return (type && std::strcmp(type, "wayland") == 0) || (display && *display);
}
