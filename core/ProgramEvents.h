#pragma once

#include <wx/event.h>

#include "base/HotKeyFilter.h"

// The selection border tells its opener about a move or resize (event object: the border).
wxDECLARE_EVENT(EVT_BORDER_MOVED, wxCommandEvent);
// The selection border has closed itself; the opener must not use it any more.
wxDECLARE_EVENT(EVT_BORDER_CLOSED, wxCommandEvent);
// F2 (113) or F3 (114) was released anywhere on the desktop; the key code is the event's int.
wxDECLARE_EVENT(EVT_GLOBAL_HOTKEY, wxCommandEvent);
