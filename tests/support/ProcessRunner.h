#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// Environment changes for a child: a value sets the variable, std::nullopt removes it.
using EnvChanges = std::map<std::string, std::optional<std::string>>;

struct ProcessResult {
    int exitCode = -1;  // -1 when it could not start or had to be killed
    std::string output;  // standard output
};

// Runs a program to its end (killing it after timeoutMs) and collects its standard output.
ProcessResult RunProcess(const std::vector<std::string>& argv, const EnvChanges& env = {},
                         int timeoutMs = 30000);

// A program left running while the test works with it; killed when the object goes.
class BackgroundProcess {
public:
    BackgroundProcess(const std::vector<std::string>& argv, const EnvChanges& env = {});
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    bool Started() const { return m_pid > 0; }
    pid_t Pid() const { return m_pid; }
    bool IsRunning();
    // Waits for the end; its exit code, or -1 after timeoutMs (the process is then killed).
    int Wait(int timeoutMs);

private:
    pid_t m_pid = -1;
    std::optional<int> m_exitCode;
};
