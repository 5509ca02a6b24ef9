#pragma once

#include <functional>

// The unit tests have no event loop: what workers queue is handed out here until the condition
// holds. False when it did not within the time.
bool RunPendingUntil(const std::function<bool()>& condition, int timeoutMs = 10000);
