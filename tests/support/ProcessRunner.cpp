/*
 * Runs child programs with fork and execvp, applying the environment changes in the child just
 * before exec. RunProcess reads the child's standard output through a pipe until end of file or a
 * deadline, kills the child on timeout and always reaps it for its exit code. BackgroundProcess
 * keeps only the pid and reaps without blocking on each IsRunning check, caching the exit code so
 * that a finished child is reaped once.
 */
#include "tests/support/ProcessRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

pid_t Start(const std::vector<std::string>& argv, const EnvChanges& env, int stdoutFd) {
    const pid_t pid = fork();
    // The parent returns the child's pid here; only the child goes on to change its environment
    // and exec.
    if (pid != 0) return pid;
    for (const auto& [name, value] : env) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    // dup2 clears close-on-exec on the copy, so the pipe's write end survives exec only as
    // standard output; with -1 the child keeps the parent's output.
    if (stdoutFd >= 0) dup2(stdoutFd, STDOUT_FILENO);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only if exec fails; RunProcess then reports 127 as the exit code.
    _exit(127);
}

std::optional<int> Reap(pid_t pid, bool block) {
    int status = 0;
    if (waitpid(pid, &status, block ? 0 : WNOHANG) != pid) return std::nullopt;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv, const EnvChanges& env,
                         int timeoutMs) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {};
    const pid_t pid = Start(argv, env, fds[1]);
    // The parent's copy of the write end must go, or read would never see end of file after the
    // child exits.
    close(fds[1]);
    ProcessResult result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fds[0], POLLIN, 0};
        // A timeout (poll returns 0) or a poll error kills the child; Reap then gives -1, since a
        // killed child has not exited normally.
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        result.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    result.exitCode = Reap(pid, true).value_or(-1);
    return result;
}

BackgroundProcess::BackgroundProcess(const std::vector<std::string>& argv, const EnvChanges& env)
    : m_pid(Start(argv, env, -1)) {}

BackgroundProcess::~BackgroundProcess() {
    if (m_pid > 0 && IsRunning()) {
        kill(m_pid, SIGKILL);
        Reap(m_pid, true);
    }
}

bool BackgroundProcess::IsRunning() {
    // The cached code stops a second waitpid on a pid already reaped.
    if (m_exitCode) return false;
    m_exitCode = Reap(m_pid, false);
    return !m_exitCode;
}

int BackgroundProcess::Wait(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (IsRunning()) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(m_pid, SIGKILL);
            m_exitCode = Reap(m_pid, true);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return *m_exitCode;
}
