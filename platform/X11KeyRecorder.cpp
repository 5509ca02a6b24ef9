#include "platform/X11KeyRecorder.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>
#include <poll.h>

#include <cerrno>

namespace {

constexpr int kStopCheckMs = 250;

// What the recording callback needs; lives on Run's stack while the context is enabled.
struct Delivery {
    const X11KeyRecorder::KeyHandler& handler;
    const std::function<void()>& onRecording;
    const std::vector<unsigned long>& keysyms;
    int minKeycode;

    unsigned long KeysymOf(unsigned keycode) const {
        const long index = static_cast<long>(keycode) - minKeycode;
        if (index < 0 || index >= static_cast<long>(keysyms.size())) return NoSymbol;
        return keysyms[static_cast<size_t>(index)];
    }
};

void OnRecorded(XPointer closure, XRecordInterceptData* data) {
    const auto* delivery = reinterpret_cast<const Delivery*>(closure);
    if (data->category == XRecordStartOfData) delivery->onRecording();
    // data_len counts 4-byte units; a core event is 32 bytes.
    if (data->category == XRecordFromServer && data->data_len * 4 >= sizeof(xEvent)) {
        const auto* event = reinterpret_cast<const xEvent*>(data->data);
        const int type = event->u.u.type & 0x7f;
        if (type == KeyPress || type == KeyRelease) {
            delivery->handler(delivery->KeysymOf(event->u.u.detail), type == KeyPress);
        }
    }
    XRecordFreeData(data);
}

}  // namespace

X11KeyRecorder::~X11KeyRecorder() {
    if (m_context) XRecordFreeContext(m_control, m_context);
    if (m_data) XCloseDisplay(m_data);
    if (m_control) XCloseDisplay(m_control);
}

bool X11KeyRecorder::Open(wxString* error) {
    m_control = XOpenDisplay(nullptr);
    m_data = XOpenDisplay(nullptr);
    if (!m_control || !m_data) {
        *error = "cannot open the X display";
        return false;
    }
    int major = 0;
    int minor = 0;
    if (!XRecordQueryVersion(m_control, &major, &minor)) {
        *error = "the X server has no RECORD extension";
        return false;
    }
    ReadKeyboardMapping();
    return CreateContext(error);
}

bool X11KeyRecorder::CreateContext(wxString* error) {
    XRecordRange* range = XRecordAllocRange();
    if (!range) {
        *error = "out of memory";
        return false;
    }
    range->device_events.first = KeyPress;
    range->device_events.last = KeyRelease;
    XRecordClientSpec clients = XRecordAllClients;
    m_context = XRecordCreateContext(m_control, 0, &clients, 1, &range, 1);
    XFree(range);
    // The data connection enables the context, so the server must know it first.
    XSync(m_control, False);
    if (!m_context) *error = "the RECORD context could not be created";
    return m_context != 0;
}

// Keycodes are translated with the mapping of the start; F-keys and Alt do not move in practice.
void X11KeyRecorder::ReadKeyboardMapping() {
    int minKeycode = 0;
    int maxKeycode = 0;
    XDisplayKeycodes(m_control, &minKeycode, &maxKeycode);
    int perKeycode = 0;
    KeySym* keysyms =
        XGetKeyboardMapping(m_control, minKeycode, maxKeycode - minKeycode + 1, &perKeycode);
    if (!keysyms) return;
    if (perKeycode < 1) {
        XFree(keysyms);
        return;
    }
    m_minKeycode = minKeycode;
    m_keysyms.resize(static_cast<size_t>(maxKeycode - minKeycode + 1));
    for (size_t i = 0; i < m_keysyms.size(); ++i) m_keysyms[i] = keysyms[i * perKeycode];
    XFree(keysyms);
}

void X11KeyRecorder::Run(int stopFd, const std::atomic<bool>& stop, const KeyHandler& handler,
                         const std::function<void()>& onRecording) {
    Delivery delivery{handler, onRecording, m_keysyms, m_minKeycode};
    if (!XRecordEnableContextAsync(m_data, m_context, &OnRecorded,
                                   reinterpret_cast<XPointer>(&delivery))) {
        return;
    }
    pollfd fds[2] = {{ConnectionNumber(m_data), POLLIN, 0}, {stopFd, POLLIN, 0}};
    while (!stop.load()) {
        // Handles what has arrived, including what Xlib has already read into its buffer.
        XRecordProcessReplies(m_data);
        if (poll(fds, 2, kStopCheckMs) < 0 && errno != EINTR) break;
        if (fds[1].revents != 0 || (fds[0].revents & (POLLERR | POLLHUP)) != 0) break;
    }
    XRecordDisableContext(m_control, m_context);
    XSync(m_control, False);
    // Closing here, while the delivery still exists, lets the last replies find it.
    XCloseDisplay(m_data);
    m_data = nullptr;
}
