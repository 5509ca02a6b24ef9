#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

// The whole screen (every monitor) in screen pixels, measured once per run (again while a
// side is 0).
wxSize GetScreenSize();

// Where the pointer is, in screen pixels: exact also where the toolkit counts in units of two
// pixels (HiDPI).
wxPoint PointerPosition();

// The whole display as a 32-bit bitmap; invalid when the screen cannot be read.
wxBitmap CaptureWholeScreen();

// The pixels of a rectangle of the display; invalid when it cannot be read or is off screen.
wxBitmap CaptureScreenRect(const wxRect& rect);
