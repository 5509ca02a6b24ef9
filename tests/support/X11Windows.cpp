/*
 * Inspects and drives X11 windows for GUI tests. It finds windows by title, lists the viewable
 * top-level windows of a process with their titles and screen rectangles, picks those covering a
 * whole monitor, grabs raw screen pixels, and sends close requests, focus changes and pointer
 * drags, the last two through the xdotool command. The Xlib helpers open their own display
 * connection per call and close it on every return path. Window scans tolerate X errors caused by
 * windows that disappear while being looked at.
 */
#include "tests/support/X11Windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <memory>
#include <thread>

#include <wx/display.h>

#include "platform/X11WindowFinder.h"
#include "tests/support/ProcessRunner.h"

namespace {

using DisplayPtr = std::unique_ptr<Display, int (*)(Display*)>;

// Null when no display can be opened; otherwise closed by XCloseDisplay when the pointer goes.
DisplayPtr OpenDisplay() { return DisplayPtr(XOpenDisplay(nullptr), &XCloseDisplay); }

Window Find(const std::string& title) { return X11WindowFinder().FindByTitlePart(title); }

// Windows come and go while they are looked at; such errors mean "not this one".
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// Swaps in the ignoring handler for one scope. XSync in the destructor makes errors for requests
// sent in the scope arrive while it is still installed; then the previous handler returns.
class IgnoredErrors {
public:
    explicit IgnoredErrors(Display* display)
        : m_display(display), m_previous(XSetErrorHandler(&IgnoreError)) {}
    ~IgnoredErrors() {
        XSync(m_display, False);
        XSetErrorHandler(m_previous);
    }

private:
    Display* m_display;
    XErrorHandler m_previous;
};

// One 32-bit (format 32) value of a property; 0 when it is missing.
unsigned long CardinalProperty(Display* display, Window window, const char* name, Atom type) {
    // With only_if_exists set, an atom never interned yields None: no window can carry that
    // property, and none is created.
    const Atom atom = XInternAtom(display, name, True);
    if (atom == None) return 0;
    Atom actual = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    unsigned long value = 0;
    // Reads one long from offset 0 and only if the type matches. Xlib hands format-32 data to
    // clients as longs, so reading an unsigned long is right even on 64-bit systems.
    if (XGetWindowProperty(display, window, atom, 0, 1, False, type, &actual, &format, &count,
                           &after, &data) == Success &&
        data) {
        if (format == 32 && count == 1) value = *reinterpret_cast<unsigned long*>(data);
        XFree(data);
    }
    return value;
}

bool HasProperty(Display* display, Window window, const char* name) {
    const Atom atom = XInternAtom(display, name, True);
    if (atom == None) return false;
    int count = 0;
    Atom* atoms = XListProperties(display, window, &count);
    bool found = false;
    for (int i = 0; i < count && !found; ++i) found = atoms[i] == atom;
    if (atoms) XFree(atoms);
    return found;
}

std::string TitleOf(Display* display, Window window) {
    // Reads _NET_WM_NAME as UTF8_STRING, up to 1024 32-bit units (4096 bytes); longer titles are
    // cut, and a window with only WM_NAME gives an empty title.
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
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

std::vector<Window> Children(Display* display, Window window) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> list;
    // A failed query or a window without children gives an empty list.
    if (XQueryTree(display, window, &root, &parent, &children, &count) && children) {
        list.assign(children, children + count);
        XFree(children);
    }
    return list;
}

// A window manager keeps each client inside a frame of its own; the client carries WM_STATE.
// Without a window manager (or for override-redirect windows) the root's child is the client.
Window ClientIn(Display* display, Window window, int depth) {
    // Depth-first search, at most `depth` levels below the window; ShownWindowsOf passes 3.
    if (HasProperty(display, window, "WM_STATE")) return window;
    if (depth == 0) return 0;
    for (Window child : Children(display, window)) {
        if (const Window client = ClientIn(display, child, depth - 1)) return client;
    }
    return 0;
}

bool Viewable(Display* display, Window window) {
    XWindowAttributes attributes;
    // A window that has gone makes XGetWindowAttributes fail, which reads as not viewable.
    return XGetWindowAttributes(display, window, &attributes) &&
           attributes.map_state == IsViewable;
}

wxRect RectOnScreen(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return wxRect();
    int x = 0;
    int y = 0;
    Window child = 0;
    // Only the origin is translated to root coordinates; width and height are the window's own and
    // exclude its border.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return wxRect(x, y, attributes.width, attributes.height);
}

void CopyPixels(XImage* image, wxImage& target) {
    unsigned char* rgb = target.GetData();
    // Only 32-bit pixels with 8-bit red, green and blue masks in that order are decoded; any other
    // layout becomes black.
    const bool xrgb = image->bits_per_pixel == 32 && image->red_mask == 0xff0000 &&
                      image->green_mask == 0xff00 && image->blue_mask == 0xff;
    for (int y = 0; y < image->height; ++y) {
        // rgb advances 3 bytes a pixel, so the target must be exactly the image's size.
        for (int x = 0; x < image->width; ++x, rgb += 3) {
            const unsigned long pixel = XGetPixel(image, x, y);
            if (!xrgb) {
                // Only the common 24-bit layouts occur on the test desktops.
                rgb[0] = rgb[1] = rgb[2] = 0;
                continue;
            }
            rgb[0] = (pixel >> 16) & 0xff;
            rgb[1] = (pixel >> 8) & 0xff;
            rgb[2] = pixel & 0xff;
        }
    }
}

}  // namespace

unsigned long WaitForWindow(const std::string& title, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Polls every 20 ms; 0 when the window has not appeared by the deadline.
    while (std::chrono::steady_clock::now() < deadline) {
        if (const Window window = Find(title)) return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
}

bool WindowExists(const std::string& title) { return Find(title) != 0; }

bool RequestClose(unsigned long window) {
    DisplayPtr display = OpenDisplay();
    if (!display) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    // A WM_DELETE_WINDOW message under WM_PROTOCOLS; whether the window closes is up to it.
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display.get(), window, False, NoEventMask, &event) != 0;
    XFlush(display.get());
    // true only means the event was sent, not that the window has closed.
    return sent;
}

std::vector<ShownWindow> ShownWindowsOf(pid_t pid) {
    std::vector<ShownWindow> shown;
    DisplayPtr display = OpenDisplay();
    if (!display) return shown;
    IgnoredErrors ignored(display.get());
    for (Window top : Children(display.get(), DefaultRootWindow(display.get()))) {
        if (!Viewable(display.get(), top)) continue;
        Window client = ClientIn(display.get(), top, 3);
        // Without WM_STATE anywhere below, the top-level window is taken as the client, as on a
        // desktop without a window manager.
        if (!client) client = top;
        if (!Viewable(display.get(), client)) continue;
        // A window without _NET_WM_PID reads as 0 and so matches no real process.
        if (CardinalProperty(display.get(), client, "_NET_WM_PID", XA_CARDINAL) !=
            static_cast<unsigned long>(pid)) {
            continue;
        }
        shown.push_back(
            {client, TitleOf(display.get(), client), RectOnScreen(display.get(), client)});
    }
    return shown;
}

std::vector<wxRect> MonitorRects() {
    std::vector<wxRect> monitors;
    for (unsigned int i = 0; i < wxDisplay::GetCount(); ++i) {
        const wxDisplay display(i);
        const double scale = display.GetScaleFactor();
        const wxRect logical = display.GetGeometry();
        // wxDisplay gives logical units; scaling turns them into pixels, so 1920x1080 at scale 2
        // becomes 3840x2160.
        monitors.emplace_back(wxRound(logical.x * scale), wxRound(logical.y * scale),
                              wxRound(logical.width * scale), wxRound(logical.height * scale));
    }
    return monitors;
}

std::vector<ShownWindow> FullScreenWindowsOf(pid_t pid, const std::vector<wxRect>& monitors) {
    std::vector<ShownWindow> full;
    for (const ShownWindow& window : ShownWindowsOf(pid)) {
        for (const wxRect& monitor : monitors) {
            // A window counts if it covers any whole monitor; break lists a window spanning two
            // monitors once.
            if (window.rect.Contains(monitor)) {
                full.push_back(window);
                break;
            }
        }
    }
    return full;
}

wxImage ScreenPixels(const wxRect& rect) {
    DisplayPtr display = OpenDisplay();
    if (!display || rect.IsEmpty()) return wxImage();
    Screen* screen = DefaultScreenOfDisplay(display.get());
    // Rectangles reaching outside the screen are rejected, since XGetImage cannot read beyond the
    // root window.
    if (!wxRect(0, 0, WidthOfScreen(screen), HeightOfScreen(screen)).Contains(rect)) {
        return wxImage();
    }
    XImage* image = XGetImage(display.get(), DefaultRootWindow(display.get()), rect.x, rect.y,
                              static_cast<unsigned>(rect.width),
                              static_cast<unsigned>(rect.height), AllPlanes, ZPixmap);
    if (!image) return wxImage();
    wxImage pixels(rect.width, rect.height, false);
    CopyPixels(image, pixels);
    XDestroyImage(image);
    return pixels;
}

bool Activate(unsigned long window) {
    const std::string id = std::to_string(window);
    // windowactivate needs a window manager to carry it out; windowfocus is tried when it fails.
    if (Xdotool({"windowactivate", "--sync", id})) return true;
    return Xdotool({"windowfocus", "--sync", id});
}

bool Xdotool(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // Success only when xdotool exits with 0 within 10 seconds.
    return RunProcess(argv, {}, 10000).exitCode == 0;
}

bool DragPointer(const wxPoint& from, const wxPoint& via, const wxPoint& to) {
    const auto x = [](const wxPoint& p) { return std::to_string(p.x); };
    const auto y = [](const wxPoint& p) { return std::to_string(p.y); };
    // One xdotool call with chained commands on button 1; the pauses let the program see the
    // press, the move through `via` and the release as separate events.
    return Xdotool({"mousemove", x(from), y(from), "sleep", "0.3", "mousedown", "1", "sleep", "0.3",
                    "mousemove", x(via), y(via), "sleep", "0.3", "mousemove", x(to), y(to), "sleep",
                    "0.5", "mouseup", "1"});
}
