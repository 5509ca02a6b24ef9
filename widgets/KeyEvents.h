#pragma once

class wxWindow;

// Queues a key press to the window, as if the user had pressed the key: a mouse handler ends a
// window through its key handler this way, after the mouse handler has returned.
void QueueKeyDown(wxWindow* window, int keyCode);
