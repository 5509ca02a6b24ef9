#include "tests/support/GuiWait.h"

#include <chrono>
#include <thread>

#include <wx/app.h>
#include <wx/utils.h>

namespace {

void RunPending() {
    wxTheApp->ProcessPendingEvents();
    wxYield();
}

}  // namespace

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void PumpEvents(int milliseconds) {
    WaitFor([] { return false; }, milliseconds);
}
