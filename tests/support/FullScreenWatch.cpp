/*
 * Polls the X11 window list for this process's full-screen windows from a test's user thread,
 * records every id it sees, and dismisses those windows with real right clicks through xdotool.
 */
#include "tests/support/FullScreenWatch.h"

#include <unistd.h>

#include <string>
#include <utility>

#include "tests/support/GuiWait.h"
#include "tests/support/X11Windows.h"

namespace {

// Bounds RightClickAway, so windows that keep coming back cannot keep it looping.
constexpr int kMostWindowsToClickAway = 6;

}  // namespace

FullScreenWatch::FullScreenWatch(std::vector<wxRect> monitors)
    : m_monitors(std::move(monitors)), m_pid(getpid()) {}

unsigned long FullScreenWatch::Current() {
    const std::vector<ShownWindow> full = FullScreenWindowsOf(m_pid, m_monitors);
    if (full.empty()) return 0;
    // Only the first window found counts as current: its id joins the seen set and its rect
    // becomes LastRect.
    m_seen.insert(full.front().id);
    m_lastRect = full.front().rect;
    return full.front().id;
}

unsigned long FullScreenWatch::WaitShown(int timeoutMs) {
    unsigned long id = 0;
    PollFor([&] { return (id = Current()) != 0; }, timeoutMs);
    return id;
}

bool FullScreenWatch::WaitNoneShown(int timeoutMs) {
    return PollFor([&] { return Current() == 0; }, timeoutMs);
}

void FullScreenWatch::RightClickAway() {
    for (int i = 0; i < kMostWindowsToClickAway; ++i) {
        const unsigned long id = WaitShown(1500);
        if (!id) return;
        const wxPoint middle = m_lastRect.GetPosition() + m_lastRect.GetSize() / 2;
        Xdotool({"mousemove", std::to_string(middle.x), std::to_string(middle.y), "click", "3"});
        // Waits for that window to go or be replaced; if it stays, the next round finds it again
        // and clicks it again.
        PollFor([&] { return Current() != id; }, 3000);
    }
}
