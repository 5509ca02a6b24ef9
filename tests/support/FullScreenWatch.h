#pragma once

#include <sys/types.h>
#include <wx/gdicmn.h>

#include <set>
#include <vector>

// Watches, as the user does, for full-screen windows of this process (the area overlay) from a
// test's user thread, and remembers every one it has seen.
class FullScreenWatch {
public:
    // Monitors in screen pixels (MonitorRects(), taken on the main thread).
    explicit FullScreenWatch(std::vector<wxRect> monitors);

    // Waits for a full-screen window; its id, 0 when none is shown within timeoutMs.
    unsigned long WaitShown(int timeoutMs = 5000);
    // Waits until no full-screen window is shown; false when one still is after timeoutMs.
    bool WaitNoneShown(int timeoutMs = 2000);
    // Where the last one seen is, in screen pixels.
    wxRect LastRect() const { return m_lastRect; }
    // Ends whatever full-screen windows are still shown or come up, with right clicks.
    void RightClickAway();
    // How many different full-screen windows appeared.
    size_t SeenCount() const { return m_seen.size(); }

private:
    unsigned long Current();

    std::vector<wxRect> m_monitors;
    std::set<unsigned long> m_seen;
    wxRect m_lastRect;
    pid_t m_pid;
};
