#include "platform/ProcessLauncher.h"

#include <glib.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include <wx/utils.h>

extern char** environ;

namespace {

constexpr int kWaitStepMs = 20;

bool Spawn(const std::vector<std::string>& argv, pid_t* pid) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    return posix_spawnp(pid, args[0], nullptr, nullptr, args.data(), environ) == 0;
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
