/*
 * Tracks both Alt keys and, for each of F2 and F3, whether it is down and whether Alt touched it.
 * A clean release reports a command and resets that key's state.
 */
#include "base/HotKeyFilter.h"

#include <X11/keysym.h>

#include <initializer_list>

int HotKeyFilter::OnKey(unsigned long keysym, bool pressed) {
    if (keysym == XK_Alt_L || keysym == XK_Alt_R) {
        (keysym == XK_Alt_L ? m_leftAlt : m_rightAlt) = pressed;
        // Alt+F2 belongs to the desktop or another program, also when F2 goes up last.
        for (FunctionKey* key : {&m_f2, &m_f3})
            key->withAlt = key->withAlt || (pressed && key->down);
        return 0;
    }
    FunctionKey* key = Find(keysym);
    // Other keys change no state and give no command.
    if (!key) return 0;
    const bool alt = m_leftAlt || m_rightAlt;
    if (pressed) {
        key->down = true;
        key->withAlt = key->withAlt || alt;
        return 0;
    }
    const bool command = !key->withAlt && !alt;
    *key = FunctionKey();
    if (!command) return 0;
    return keysym == XK_F2 ? kHotKeyF2 : kHotKeyF3;
}

HotKeyFilter::FunctionKey* HotKeyFilter::Find(unsigned long keysym) {
    if (keysym == XK_F2) return &m_f2;
    if (keysym == XK_F3) return &m_f3;
    return nullptr;
}
