/*
 * Builds a key-down event for one key code and queues it to the window, so it is handled later.
 */
#include "widgets/KeyEvents.h"

#include <wx/event.h>
#include <wx/window.h>

void QueueKeyDown(wxWindow* window, int keyCode) {
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = keyCode;
    key.SetEventObject(window);
    // wxQueueEvent takes ownership of an event on the heap, so a clone of the local event is
    // queued.
    wxQueueEvent(window, key.Clone());
}
