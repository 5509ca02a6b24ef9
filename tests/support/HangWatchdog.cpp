/*
 * Runs a watcher thread that sleeps while no test runs and otherwise until the current test's
 * deadline. The listener callbacks record the running test under the mutex and wake the watcher.
 * When a deadline passes with the same test still running, the watcher prints the test's name,
 * dumps every thread's stack through gdb and ends the process with code 3. The destructor sets the
 * stop flag and joins the thread.
 */
#include "tests/support/HangWatchdog.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

HangWatchdog::HangWatchdog(std::chrono::seconds limit)
    : m_limit(limit), m_thread([this] { Watch(); }) {}

HangWatchdog::~HangWatchdog() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void HangWatchdog::OnTestStart(const testing::TestInfo& test) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_test = std::string(test.test_suite_name()) + "." + test.name();
    m_started = std::chrono::steady_clock::now();
    ++m_startCount;
    m_changed.notify_all();
}

void HangWatchdog::OnTestEnd(const testing::TestInfo&) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_test.clear();
    m_changed.notify_all();
}

void HangWatchdog::Watch() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        if (m_test.empty()) {
            m_changed.wait(lock);
            continue;
        }
        const std::string test = m_test;
        // The run number is kept so that the start of a later test, even one of the same name,
        // ends this wait instead of inheriting its deadline.
        const unsigned run = m_startCount;
        const auto deadline = m_started + m_limit;
        const auto moved = [&] { return m_stopping || m_test.empty() || m_startCount != run; };
        // True when the test ended, another began or stopping was asked; false only when the
        // deadline passed with nothing changed.
        if (m_changed.wait_until(lock, deadline, moved)) continue;
        std::fprintf(stderr, "\n%s has run for %lld s: stacks of every thread follow\n",
                     test.c_str(), static_cast<long long>(m_limit.count()));
        std::fflush(stderr);
        prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);  // where only parents may attach
        const std::string stacks = "gdb -p " + std::to_string(getpid()) +
                                   " -batch -ex 'thread apply all bt 30' 1>&2 2>/dev/null";
        // gdb's output goes to stderr; a failure to run it is reported and the exit still follows.
        if (std::system(stacks.c_str()) != 0) std::fprintf(stderr, "(gdb could not be run)\n");
        // Ends at once, without destructors or atexit handlers, while the mutex is still held.
        std::_Exit(3);
    }
}
