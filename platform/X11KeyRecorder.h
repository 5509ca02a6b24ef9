#pragma once

#include <wx/string.h>

#include <atomic>
#include <functional>
#include <vector>

struct _XDisplay;

// Listens passively to every key press and release of the X display through the RECORD
// extension: the keys still reach the program that has the focus. Used by one thread only.
class X11KeyRecorder {
public:
    // Called for each key event with the key's unshifted keysym.
    using KeyHandler = std::function<void(unsigned long keysym, bool pressed)>;

    X11KeyRecorder() = default;
    ~X11KeyRecorder();
    X11KeyRecorder(const X11KeyRecorder&) = delete;
    X11KeyRecorder& operator=(const X11KeyRecorder&) = delete;

    // Connects to $DISPLAY and prepares the recording; false with the reason otherwise.
    bool Open(wxString* error);
    // Reports key events until stopFd becomes readable, stop is set or the display goes away;
    // onRecording is called once the server records. The file descriptor wakes it at once; the
    // flag is looked at a few times a second, for when the descriptor could not be written.
    void Run(int stopFd, const std::atomic<bool>& stop, const KeyHandler& handler,
             const std::function<void()>& onRecording);

private:
    bool CreateContext(wxString* error);
    void ReadKeyboardMapping();

    // RECORD needs two connections: one to control the context, one that receives the data.
    _XDisplay* m_control = nullptr;
    _XDisplay* m_data = nullptr;
    unsigned long m_context = 0;
    int m_minKeycode = 0;
    std::vector<unsigned long> m_keysyms;  // by keycode - m_minKeycode
};
