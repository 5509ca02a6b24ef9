#include "core/HotKeyListener.h"

#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <wx/log.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>

#include "base/HotKeyFilter.h"
#include "platform/X11KeyRecorder.h"

void HotKeyListener::Start() {
    if (m_threadId.load() != 0) return;
    Join();  // a thread that has ended on its own
    m_stop.store(false);
    m_wakeFd = eventfd(0, EFD_CLOEXEC);
    if (m_wakeFd < 0) {
        wxLogWarning("The global hotkey is off: %s.", strerror(errno));
        return;
    }
    std::promise<void> idWritten;
    std::promise<void> listening;
    std::future<void> idReady = idWritten.get_future();
    std::future<void> listeningReady = listening.get_future();
    m_thread = std::thread(&HotKeyListener::Run, this, std::move(idWritten), std::move(listening));
    // Once the id is there, a second Start sees that a thread runs.
    idReady.wait();
    // Keys pressed once Start has returned are caught; a slow display only delays that.
    listeningReady.wait_for(std::chrono::seconds(2));
}

void HotKeyListener::Stop() {
    if (!m_thread.joinable()) return;
    m_stop.store(true);
    // The eventfd keeps the request until the thread polls it, even before it listens. Should
    // it fail, the thread still sees the flag within a poll round.
    const std::uint64_t one = 1;
    if (write(m_wakeFd, &one, sizeof one) != sizeof one) {
        wxLogWarning("The global hotkey is slow to stop: %s.", strerror(errno));
    }
    Join();
}

void HotKeyListener::Join() {
    if (m_thread.joinable()) m_thread.join();
    if (m_wakeFd >= 0) close(m_wakeFd);
    m_wakeFd = -1;
}

void HotKeyListener::Run(std::promise<void> idWritten, std::promise<void> listening) {
    pthread_setname_np(pthread_self(), kHotKeyThreadName);
    m_threadId.store(static_cast<std::uint32_t>(gettid()));
    idWritten.set_value();
    bool told = false;
    const auto tellListening = [&] {
        if (!told) listening.set_value();
        told = true;
    };
    Listen(tellListening);
    m_threadId.store(0);
    tellListening();  // a listener that could not start keeps Start waiting no longer
}

void HotKeyListener::Listen(const std::function<void()>& onListening) {
    X11KeyRecorder recorder;
    wxString error;
    if (!recorder.Open(&error)) {
        wxLogWarning("The global hotkey is off: %s.", error);
        return;
    }
    HotKeyFilter filter;
    const auto onKey = [this, &filter](unsigned long keysym, bool pressed) {
        if (const int keyCode = filter.OnKey(keysym, pressed)) m_sink(keyCode);
    };
    recorder.Run(m_wakeFd, m_stop, onKey, onListening);
}
