/*
 * Defines the three custom command events declared in ProgramEvents.h.
 */
#include "core/ProgramEvents.h"

wxDEFINE_EVENT(EVT_BORDER_MOVED, wxCommandEvent);
wxDEFINE_EVENT(EVT_BORDER_CLOSED, wxCommandEvent);
wxDEFINE_EVENT(EVT_GLOBAL_HOTKEY, wxCommandEvent);
