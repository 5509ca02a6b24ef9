#pragma once

#include <wx/gdicmn.h>

class wxWindow;

// Where a top-level window stands on the screen (its outer corner, in the toolkit's units), as
// the X server has it. The toolkit keeps a copy of its own that can miss the window manager's
// placement: when the manager moves a window's frame just after the toolkit read the window's
// place at its first map, the copy says 0, 0 until the program moves the window itself.
wxPoint PlacedPosition(const wxWindow& window);

// Shows a top-level window with its outer corner at the position. Moved only while hidden, a
// window shown again comes back where it stood before, and the toolkit, believing it moved,
// sends nothing more: it is moved once more as it shows.
void ShowAt(wxWindow& window, const wxPoint& position);
