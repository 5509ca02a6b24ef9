#pragma once

// The global F2/F3 listener. It runs on a thread of its own and only queues EVT_GLOBAL_HOTKEY
// to the application's top window; the keys still reach the focused program.

// Starts the listener unless one runs.
void StartHotKeyHook();
// Stops the listener, if one runs, and waits until its thread has ended.
void StopHotKeyHook();
bool IsHotKeyHookRunning();
