#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Outside programs start from an argument vector, never through a shell, so a path with
// spaces or quotes reaches the program as one argument.

// Starts the program and returns at once; false when it could not be started. GUI thread only.
bool LaunchDetached(const std::vector<std::string>& argv);

// Starts the program and waits for it; its exit status (128 + signal when killed), or -1
// when it could not be started. While it runs, whileWaiting (when given) is called every few
// milliseconds, so a window can keep repainting.
int RunAndWait(const std::vector<std::string>& argv,
               const std::function<void()>& whileWaiting = {});

// Runs the program without a shell and collects its standard output, at most maxBytes of it;
// a program still running after timeoutMs is killed. No value when it could not be started or
// had to be killed.
std::optional<std::string> RunForOutput(const std::vector<std::string>& argv, int timeoutMs,
                                        std::size_t maxBytes);
