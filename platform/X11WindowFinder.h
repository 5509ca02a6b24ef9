#pragma once

#include <string>

struct xcb_connection_t;

// Looks for other programs' top-level windows by title on the X display the program runs on,
// through a connection of its own. The connection is XCB's, which hands back the errors of
// windows that vanish while they are looked at with each reply, instead of through Xlib's
// process-wide error handler that the hotkey thread's connection shares.
class X11WindowFinder {
public:
    X11WindowFinder();
    ~X11WindowFinder();
    X11WindowFinder(const X11WindowFinder&) = delete;
    X11WindowFinder& operator=(const X11WindowFinder&) = delete;

    bool Connected() const { return m_connection != nullptr; }

    // The first top-level window whose title contains `part`; 0 when there is none.
    unsigned long FindByTitlePart(const std::string& part);

private:
    xcb_connection_t* m_connection = nullptr;
    unsigned int m_root = 0;
};
