#include "capture/HotKeyHook.h"

void StartHotKeyHook() {}
void StopHotKeyHook() {}
bool IsHotKeyHookRunning() { return false; }
