#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

class BorderDialog;

// The pixels of a screen rectangle as the user sees them without the selection border: a
// shown border is hidden for the read, and the windows under it get a moment to repaint.
// Invalid when the screen cannot be read there.
wxBitmap CaptureWithoutBorder(const wxRect& rect, BorderDialog* border);
