#include "capture/HotKeyHook.h"

#include <wx/app.h>
#include <wx/window.h>

#include <cstdlib>
#include <mutex>

#include "core/HotKeyListener.h"
#include "core/ProgramEvents.h"

namespace {

// GUI thread: the command goes to the window on top at this moment; without one it is dropped.
void QueueToTopWindow(int keyCode) {
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (!top) return;
    auto* event = new wxCommandEvent(EVT_GLOBAL_HOTKEY, top->GetId());
    event->SetInt(keyCode);
    wxQueueEvent(top, event);
}

// Listener thread: touches no window, only the application's thread-safe event queue. The
// application outlives the listener, which the main window stops when it goes.
void QueueToApplication(int keyCode) {
    if (wxAppConsole* app = wxAppConsole::GetInstance()) {
        app->CallAfter([keyCode] { QueueToTopWindow(keyCode); });
    }
}

HotKeyListener& Listener() {
    static HotKeyListener listener(&QueueToApplication);
    return listener;
}

}  // namespace

void StartHotKeyHook() {
    static std::once_flag exitHandler;
    std::call_once(exitHandler, [] {
        Listener();  // built before the handler is registered, so it still exists when it runs
        std::atexit(&StopHotKeyHook);
    });
    Listener().Start();
}

void StopHotKeyHook() {
    Listener().Stop();
}

bool IsHotKeyHookRunning() {
    return Listener().IsRunning();
}
