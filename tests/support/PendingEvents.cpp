/*
 * Checks a condition and hands out the application's queued events every 5 ms between checks,
 * until it holds or the deadline passes.
 */
#include "tests/support/PendingEvents.h"

#include <wx/app.h>

#include <chrono>
#include <thread>

bool RunPendingUntil(const std::function<bool()>& condition, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        wxAppConsole::GetInstance()->ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
