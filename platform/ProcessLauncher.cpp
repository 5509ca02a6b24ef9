/*
 * Starts outside programs from argument vectors in three ways: detached through the toolkit,
 * spawned and waited for, or spawned with standard output on a pipe read under a deadline and a
 * byte limit. Spawn searches PATH through posix_spawnp and passes the current environment; WaitFor
 * and RunAndWait's polling loop both turn a wait status into an exit code or 128 plus the signal
 * number.
 */
#include "platform/ProcessLauncher.h"

#include <fcntl.h>
#include <glib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include <wx/utils.h>

extern char** environ;

namespace {

constexpr int kWaitStepMs = 20;

bool Spawn(const std::vector<std::string>& argv, pid_t* pid,
           const posix_spawn_file_actions_t* actions = nullptr) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    return posix_spawnp(pid, args[0], actions, nullptr, args.data(), environ) == 0;
}

// Reads the pipe until it closes or the limit is reached (true), or the deadline passes.
bool ReadUntilClosed(int fd, std::chrono::steady_clock::time_point deadline, std::size_t maxBytes,
                     std::string& output) {
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The poll timeout is worked out again from the deadline each round, so interruptions and
        // partial reads never stretch the total wait.
        if (left.count() <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return true;
        // Only what still fits is kept: with maxBytes 10000 and 9000 held, a 4096-byte read adds
        // 1000 and then reading ends.
        output.append(buffer, std::min(static_cast<std::size_t>(got), maxBytes - output.size()));
        if (output.size() >= maxBytes) return true;
    }
}

int WaitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    // A program ended by a signal did start; report it the way shells do.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

bool LaunchDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    // The toolkit does not tell when the program it forked cannot be run, so look first.
    gchar* program = g_find_program_in_path(argv[0].c_str());
    g_free(program);
    if (!program) return false;
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // The toolkit reaps the child when it ends.
    return wxExecute(args.data(), wxEXEC_ASYNC) > 0;
}

int RunAndWait(const std::vector<std::string>& argv, const std::function<void()>& whileWaiting) {
    pid_t pid = 0;
    if (!Spawn(argv, &pid)) return -1;
    // Without a callback the call blocks in waitpid; with one it polls with WNOHANG every 20 ms,
    // so the caller's window keeps working.
    if (!whileWaiting) return WaitFor(pid);
    int status = 0;
    for (;;) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid) break;
        if (ended < 0 && errno != EINTR) return -1;
        whileWaiting();
        std::this_thread::sleep_for(std::chrono::milliseconds(kWaitStepMs));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::optional<std::string> RunForOutput(const std::vector<std::string>& argv, int timeoutMs,
                                        std::size_t maxBytes) {
    int fds[2];
    // O_CLOEXEC keeps both pipe ends out of the child, except the copy of the write end placed on
    // its standard output, since the dup2 copy lacks the flag.
    if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    pid_t pid = 0;
    const bool started = Spawn(argv, &pid, &actions);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end at once, so the read sees end of file as soon as every
    // holder of the child's stdout has closed it.
    close(fds[1]);
    if (!started) {
        close(fds[0]);
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string output;
    const bool inTime = ReadUntilClosed(fds[0], deadline, maxBytes, output);
    close(fds[0]);
    // Whatever outlived its time or kept writing past the limit is not waited for.
    kill(pid, SIGKILL);
    // Reaping here leaves no zombie behind, whether the kill ended the child or it had already
    // exited.
    WaitFor(pid);
    if (!inTime) return std::nullopt;
    return output;
}
