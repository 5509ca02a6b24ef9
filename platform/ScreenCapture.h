#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

// The primary display: its size, measured once per run (again while a side is 0).
wxSize GetScreenSize();

// The whole display as a 32-bit bitmap; invalid when the screen cannot be read.
wxBitmap CaptureWholeScreen();

// The pixels of a rectangle of the display; invalid when it cannot be read or is off screen.
wxBitmap CaptureScreenRect(const wxRect& rect);
