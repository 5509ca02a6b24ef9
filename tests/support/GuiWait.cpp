/*
 * Waiting helpers built on deadline loops: main-thread waits run the toolkit's events between
 * checks, user-thread polls only sleep, and RunAsUser joins the two.
 */
#include "tests/support/GuiWait.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <wx/app.h>
#include <wx/utils.h>

namespace {

void RunPending() {
    // Runs queued events and then yields, so the toolkit also handles paint and input.
    wxTheApp->ProcessPendingEvents();
    wxYield();
}

}  // namespace

bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The condition is checked before the deadline, so one that already holds returns true without
    // waiting, even with a time-out of 0.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        RunPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void PumpEvents(int milliseconds) {
    // A condition that never holds makes this run events for the whole time given.
    WaitFor([] { return false; }, milliseconds);
}

bool PollFor(const std::function<bool()>& condition, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // Runs no events, only sleeps, because the toolkit's events are handled on the main
        // thread.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

bool RunAsUser(const std::function<void()>& steps, const std::function<void()>& meanwhile,
               int timeoutMs) {
    const auto start = std::chrono::steady_clock::now();
    std::atomic<bool> done{false};
    std::thread user([&] {
        steps();
        done = true;
    });
    if (meanwhile) meanwhile();
    // In time only when the steps finished and the time since start, meanwhile included, is under
    // the limit; meanwhile may block in a modal window, which the first wait alone would not
    // count.
    const bool inTime = WaitFor([&] { return done.load(); }, timeoutMs) &&
                        std::chrono::steady_clock::now() - start <
                            std::chrono::milliseconds(timeoutMs);
    // The steps may still be waiting on the screen; they end on their own time-outs.
    WaitFor([&] { return done.load(); }, 600000);
    user.join();
    return inTime;
}
