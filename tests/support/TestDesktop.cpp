/*
 * Reads the test desktop's name from the environment (empty when unset) and detects a compositor
 * by whether the default screen's _NET_WM_CM_S<n> selection has an owner.
 */
#include "tests/support/TestDesktop.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <memory>

std::string TestDesktop() {
    const char* desktop = std::getenv("PICTARO_TEST_DESKTOP");
    return desktop ? desktop : "";
}

bool CompositorRuns() {
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), &XCloseDisplay);
    if (!display) return false;
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display.get()));
    const Atom selection = XInternAtom(display.get(), name.c_str(), False);
    return XGetSelectionOwner(display.get(), selection) != None;
}
