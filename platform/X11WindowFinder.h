#pragma once

#include <string>

typedef struct _XDisplay Display;

// Looks for other programs' top-level windows by title on the X display the program runs on,
// through a connection of its own.
class X11WindowFinder {
public:
    X11WindowFinder();
    ~X11WindowFinder();
    X11WindowFinder(const X11WindowFinder&) = delete;
    X11WindowFinder& operator=(const X11WindowFinder&) = delete;

    bool Connected() const { return m_display != nullptr; }

    // The first top-level window whose title contains `part`; 0 when there is none.
    unsigned long FindByTitlePart(const std::string& part);

private:
    Display* m_display = nullptr;
};
