// Start-up time and peak memory of two programs side by side: each run starts a program, waits
// for its first top-level window to be mapped on the X display, reads the process's peak
// resident memory and kills it. The programs alternate so both see the same machine state.
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// One run's result; a run whose window never maps in time keeps both fields at zero.
struct Sample {
    double milliseconds = 0;
    long peakKiB = 0;
};

// Scans /proc/<pid>/status for the VmHWM line; atol skips the spaces after the six-character
// prefix and stops at " kB", so "VmHWM:   12345 kB" gives 12345. Gives 0 when the file or the line
// is missing.
long PeakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

// Events already queued are drained first, then select sleeps on the connection for at most 2 ms,
// so new events wake it at once and the deadline is checked at least that often. Override-redirect
// maps such as menus and tooltips are skipped.
bool WaitForMap(Display* display, double timeoutSeconds) {
    const int fd = ConnectionNumber(display);
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration<double>(timeoutSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) return true;
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval tick{0, 2000};
        select(fd + 1, &fds, nullptr, nullptr, &tick);
    }
    return false;
}

Sample RunOnce(Display* display, const std::string& program) {
    XSync(display, True);  // forget maps of earlier runs
    // The clock starts before fork, so fork and exec are part of the measured time.
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        // Reached only when exec fails; the parent then waits out the 30 s timeout and records a
        // zero sample.
        _exit(127);
    }
    Sample sample;
    if (WaitForMap(display, 30)) {
        sample.milliseconds = std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - start)
                                  .count();
        // Read before the kill, while the process and its /proc entry still exist.
        sample.peakKiB = PeakResidentKiB(pid);
    }
    kill(pid, SIGKILL);
    // Reaping the child leaves no zombie; the 100 ms pause separates this run from the next.
    waitpid(pid, nullptr, 0);
    usleep(100000);
    return sample;
}

// Takes the samples by value, so sorting leaves the caller's order alone. It picks index size/2,
// the upper middle for even counts: 15 runs give index 7, 4 runs give index 2.
template <typename Field>
double Median(std::vector<Sample> samples, Field field) {
    std::sort(samples.begin(), samples.end(),
              [&](const Sample& a, const Sample& b) { return field(a) < field(b); });
    return field(samples[samples.size() / 2]);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM REFERENCE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 15;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    // Every top-level window's MapNotify reaches this connection only after this selection on the
    // root, so it must come before the first run.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    std::vector<Sample> program;
    std::vector<Sample> reference;
    for (int i = 0; i < runs; ++i) {
        program.push_back(RunOnce(display, argv[1]));
        reference.push_back(RunOnce(display, argv[2]));
    }
    const auto ms = [](const Sample& s) { return s.milliseconds; };
    const auto kib = [](const Sample& s) { return static_cast<double>(s.peakKiB); };
    const double programMs = Median(program, ms);
    const double referenceMs = Median(reference, ms);
    const double programKiB = Median(program, kib);
    const double referenceKiB = Median(reference, kib);
    std::printf("%-10s %12s %14s\n", "", "start (ms)", "peak RSS (KiB)");
    std::printf("%-10s %12.1f %14.0f\n", "program", programMs, programKiB);
    std::printf("%-10s %12.1f %14.0f\n", "reference", referenceMs, referenceKiB);
    // Which ratio has a goal depends on the reference; run-startup.sh says which.
    std::printf("ratio      %12.2f %14.2f\n",
                programMs / referenceMs, programKiB / referenceKiB);
    XCloseDisplay(display);
    // Timed-out runs sort first with 0 ms, so the median time is zero only when they fill the
    // middle, which with 15 runs takes at least 8 failures.
    const bool ok = programMs > 0 && referenceMs > 0;
    return ok ? 0 : 1;
}
