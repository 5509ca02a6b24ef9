#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Ends the run when one test takes far longer than any test should, after printing the test's
// name and every thread's stack (through gdb when it is installed): a hang then fails within
// minutes and says where it hung, instead of waiting for the test driver's time-out.
class HangWatchdog : public testing::EmptyTestEventListener {
public:
    explicit HangWatchdog(std::chrono::seconds limit);
    ~HangWatchdog() override;

    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;

private:
    void Watch();

    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_test;         // empty between tests
    unsigned m_startCount = 0;  // tells a repeated test from the one before it
    std::chrono::steady_clock::time_point m_started;
    bool m_stopping = false;
    std::thread m_thread;
};
