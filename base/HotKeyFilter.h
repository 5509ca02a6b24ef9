#pragma once

// The commands of the global keys, numbered as the toolkit numbers F2 and F3.
constexpr int kHotKeyF2 = 113;
constexpr int kHotKeyF3 = 114;

// Turns the desktop's key presses and releases into hotkey commands: the release of F2 or F3
// gives its key code (kHotKeyF2, kHotKeyF3), unless Alt was held at any moment while the key
// was down, whichever key the user lets go of first. Key repeat only adds presses, so a held
// key gives one command.
class HotKeyFilter {
public:
    // The command for this key event (keysym as X reports it), or 0.
    int OnKey(unsigned long keysym, bool pressed);

private:
    struct FunctionKey {
        bool down = false;
        bool withAlt = false;
    };

    FunctionKey* Find(unsigned long keysym);

    FunctionKey m_f2;
    FunctionKey m_f3;
    bool m_leftAlt = false;
    bool m_rightAlt = false;
};
