#pragma once

#include <functional>

// Runs the toolkit's pending events until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

// Runs pending events for a while, for effects that have no condition to wait on.
void PumpEvents(int milliseconds);

// Checks the condition until it holds or the time is up, without running any events: for a
// test's user thread, while the main thread runs them.
bool PollFor(const std::function<bool()>& condition, int timeoutMs = 5000);

// Runs `steps` on a thread of its own, as a user at the screen would act, while this (main)
// thread runs `meanwhile` (which may open a modal window) and then keeps the program's events
// going until the steps are done. False when they took longer than timeoutMs.
bool RunAsUser(const std::function<void()>& steps, const std::function<void()>& meanwhile = {},
               int timeoutMs = 60000);
