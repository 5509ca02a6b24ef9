/*
 * Copies the screen through a screen device context into a 32-bit bitmap and cuts rectangles from
 * that copy.
 */
#include "capture/ScreenCapture.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>

wxSize GetScreenSize() {
    // Cached across calls; queried again while either side is still zero.
    static wxSize size;
    if (size.x == 0 || size.y == 0) size = wxScreenDC().GetSize();
    return size;
}

wxBitmap CaptureWholeScreen() {
    wxScreenDC screen;
    const wxSize size = screen.GetSize();
    wxBitmap bitmap(size, 32);
    wxMemoryDC memory(bitmap);
    memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    memory.SelectObject(wxNullBitmap);
    return bitmap;
}

wxBitmap CaptureScreenRect(const wxRect& rect) {
    const wxBitmap screen = CaptureWholeScreen();
    // An invalid bitmap when the copy failed or the rectangle sticks out, e.g. x 1900 with width
    // 100 on a 1920-wide screen.
    if (!screen.IsOk() || !wxRect(screen.GetSize()).Contains(rect)) return wxBitmap();
    return screen.GetSubBitmap(rect);
}
