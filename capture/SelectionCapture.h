#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

#include "base/SelectionRect.h"

class BorderDialog;

// A selection cut out of the screen, or the status that says why not.
struct SelectionCapture {
    wxBitmap picture;
    wxString error;  // empty when the picture is valid

    bool Ok() const { return picture.IsOk(); }
};

// The checks and the cut of a crop, shared by every window that captures its selection: an
// empty selection, one not wholly on the screen, a screen that cannot be read. The pixels come
// from `frozenScreen` when one is given (the overlay's copy: exactly what the user framed),
// otherwise from the live screen with the border hidden for the read.
SelectionCapture CaptureSelectionRect(const SelectionRect& selection, BorderDialog* border,
                                      const wxBitmap& frozenScreen = wxNullBitmap);
