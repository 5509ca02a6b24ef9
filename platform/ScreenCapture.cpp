#include "platform/ScreenCapture.h"

#include <X11/Xlib.h>
#include <wx/dcscreen.h>
#include <wx/window.h>
#include <wx/rawbmp.h>
#include <wx/utils.h>

#include "platform/X11ScreenReader.h"

namespace {

static_assert(wxAlphaPixelFormat::RED == 0 && wxAlphaPixelFormat::GREEN == 1 &&
                  wxAlphaPixelFormat::BLUE == 2 && wxAlphaPixelFormat::ALPHA == 3,
              "the reader writes red, green, blue, alpha bytes");

Display* ToolkitDisplay() {
    const wxDisplayInfo info = wxGetDisplayInfo();
    return info.type == wxDisplayX11 ? static_cast<Display*>(info.dpy) : nullptr;
}

// A connection of our own, on the toolkit's display, opened once and kept with its
// shared-memory segment: the toolkit's connection would end the program on a refused
// shared-memory attach instead of letting us fall back to plain reads.
X11ScreenReader* Reader() {
    static X11ScreenReader reader;
    Display* toolkit = ToolkitDisplay();
    if (!reader.IsOpen() && toolkit) reader.Open(DisplayString(toolkit));
    if (!reader.IsOpen()) return nullptr;
    // What the toolkit has asked for so far (hiding the border, say) must happen before we read.
    XSync(toolkit, False);
    return &reader;
}

wxBitmap Capture(X11ScreenReader& reader, const wxRect& rect) {
    if (rect.IsEmpty() || !wxRect(reader.RootSize()).Contains(rect)) return wxBitmap();
    wxBitmap bitmap(rect.GetSize(), 32);
    bool read = false;
    {
        // The bitmap's pixels are written in place; they are given back when this ends.
        wxAlphaPixelData pixels(bitmap);
        if (pixels) {
            auto* first = reinterpret_cast<unsigned char*>(pixels.GetPixels().m_ptr);
            read = reader.ReadRgba(rect, first, pixels.GetRowStride());
        }
    }
    return read ? bitmap : wxBitmap();
}

}  // namespace

// The root window as the X server has it: the toolkit's screen size is in its own units. Asked
// of the toolkit's connection: the reader's would take its shared memory at start-up.
wxSize GetScreenSize() {
    static wxSize size;
    if (size.x == 0 || size.y == 0) {
        Display* toolkit = ToolkitDisplay();
        const int screen = toolkit ? DefaultScreen(toolkit) : 0;
        size = toolkit ? wxSize(DisplayWidth(toolkit, screen), DisplayHeight(toolkit, screen))
                       : wxScreenDC().GetSize();
    }
    return size;
}

wxPoint PointerPosition() {
    Display* display = ToolkitDisplay();
    if (!display) return wxGetMousePosition();
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int x = 0;
    int y = 0;
    unsigned int buttons = 0;
    if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &x, &y,
                       &buttons)) {
        return wxGetMousePosition();
    }
    return wxPoint(rootX, rootY);
}

wxBitmap CaptureWholeScreen() {
    X11ScreenReader* reader = Reader();
    return reader ? Capture(*reader, wxRect(reader->RootSize())) : wxBitmap();
}

wxBitmap CaptureScreenRect(const wxRect& rect) {
    X11ScreenReader* reader = Reader();
    return reader ? Capture(*reader, rect) : wxBitmap();
}
