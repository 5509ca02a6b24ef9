#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <thread>
#include <utility>

// The name the listener's thread shows in the system's thread lists.
constexpr char kHotKeyThreadName[] = "pictaro-hotkey";

// The global F2/F3 listener's thread. Start and Stop come from one thread (the GUI thread);
// the sink is called on the listener's thread with kHotKeyF2 or kHotKeyF3.
class HotKeyListener {
public:
    using Sink = std::function<void(int keyCode)>;

    explicit HotKeyListener(Sink sink) : m_sink(std::move(sink)) {}
    ~HotKeyListener() { Stop(); }
    HotKeyListener(const HotKeyListener&) = delete;
    HotKeyListener& operator=(const HotKeyListener&) = delete;

    // Starts the thread unless one runs, and returns once it listens. Without an X display or
    // its RECORD extension the thread logs a warning and ends at once.
    void Start();
    // Asks the thread to end, however early, and waits until it has; nothing when none runs.
    void Stop();
    // From Start until the thread has left its loop.
    bool IsRunning() const { return m_threadId.load() != 0; }

private:
    void Run(std::promise<void> idWritten, std::promise<void> listening);
    void Listen(const std::function<void()>& onListening);
    void Join();

    Sink m_sink;
    // The system id of the listening thread, 0 when none; written by that thread itself.
    std::atomic<std::uint32_t> m_threadId{0};
    std::thread m_thread;
    int m_wakeFd = -1;  // eventfd for the stop request, polled with the X connection
    std::atomic<bool> m_stop{false};
};
