#include "platform/X11WindowFinder.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <vector>

namespace {

// Windows vanish while they are looked at; such errors mean "not this one", not a fault.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

class ScopedErrorIgnorer {
public:
    explicit ScopedErrorIgnorer(Display* display)
        : m_display(display), m_previous(XSetErrorHandler(&IgnoreError)) {}
    ~ScopedErrorIgnorer() {
        XSync(m_display, False);
        XSetErrorHandler(m_previous);
    }

private:
    Display* m_display;
    XErrorHandler m_previous;
};

std::string Utf8Title(Display* display, Window window) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        if (format == 8) title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

std::string TitleOf(Display* display, Window window) {
    std::string title = Utf8Title(display, window);
    if (!title.empty()) return title;
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

// The windows a window manager lists as its clients; empty when none does.
std::vector<Window> ManagedWindows(Display* display) {
    const Atom list = XInternAtom(display, "_NET_CLIENT_LIST", True);
    std::vector<Window> windows;
    if (list == None) return windows;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), list, 0, 65536, False, XA_WINDOW,
                           &type, &format, &count, &after, &data) == Success &&
        data) {
        if (format == 32) {
            const auto* ids = reinterpret_cast<const unsigned long*>(data);
            windows.assign(ids, ids + count);
        }
        XFree(data);
    }
    return windows;
}

bool IsShown(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Without a window manager's list: the shown windows below the root, and one level further
// for managers that wrap clients in frames of their own.
Window SearchTree(Display* display, Window parent, const std::string& part, int depth) {
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        if (!IsShown(display, children[i])) continue;
        if (TitleOf(display, children[i]).find(part) != std::string::npos) {
            found = children[i];
        } else if (depth > 0) {
            found = SearchTree(display, children[i], part, depth - 1);
        }
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

X11WindowFinder::X11WindowFinder() : m_display(XOpenDisplay(nullptr)) {}

X11WindowFinder::~X11WindowFinder() {
    if (m_display) XCloseDisplay(m_display);
}

unsigned long X11WindowFinder::FindByTitlePart(const std::string& part) {
    if (!m_display) return 0;
    ScopedErrorIgnorer ignorer(m_display);
    const std::vector<Window> managed = ManagedWindows(m_display);
    // A minimised window still counts: it is listed, though not shown.
    for (Window window : managed) {
        if (TitleOf(m_display, window).find(part) != std::string::npos) return window;
    }
    if (!managed.empty()) return 0;
    return SearchTree(m_display, DefaultRootWindow(m_display), part, 1);
}
