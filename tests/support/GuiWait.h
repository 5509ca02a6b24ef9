#pragma once

#include <functional>

// Runs the toolkit's pending events until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

// Runs pending events for a while, for effects that have no condition to wait on.
void PumpEvents(int milliseconds);
