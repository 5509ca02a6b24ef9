// Offline text recognition against the tesseract command, side by side in one run, on the same
// 640 x 200 two-line picture, with the same languages and the same OpenMP thread limit.
//
// ocr_bench [ROUNDS] [THREADS...]: each round starts the command once and a fresh copy of this
// program once (alternating), which loads the engine, recognises the picture once (the first
// recognition: loading included) and then five more times (later recognitions).
#include <sys/wait.h>
#include <unistd.h>
#include <wx/image.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/OcrResult.h"
#include "core/TesseractEngine.h"

namespace {

using Clock = std::chrono::steady_clock;
// After the first recognition, five more make up the "later" median.
constexpr int kLaterRecognitions = 5;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Sorts a copy; for an even count it picks the upper of the two middle values, and an empty list
// gives 0.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// VmHWM in kB: the peak resident size of this process since it started, or 0 if the field is
// absent.
long PeakKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

// The child: the engine in this process, as the window uses it.
int RunEngine(const char* picture) {
    wxInitializer toolkit;
    wxInitAllImageHandlers();
    TesseractEngine engine;
    std::vector<double> times;
    std::string text;
    // Six recognitions with one engine: i == 0 is the first one, and the rest go into the later
    // median.
    for (int i = 0; i <= kLaterRecognitions; ++i) {
        OCRResult result;
        const Clock::time_point start = Clock::now();
        if (!engine.RecognizeFile(picture, result)) return 1;
        times.push_back(Ms(Clock::now() - start));
        if (i == 0) {
            // Only the first result's lines are kept, each followed by "|", so the whole text fits
            // on the single output line.
            for (const wxString& line : result.lines) text += std::string(line.utf8_str()) + "|";
        }
    }
    // First time, median of the later times, peak KiB and text: the format RunEngineChild scans.
    std::printf("%f %f %ld %s\n", times[0],
                Median(std::vector<double>(times.begin() + 1, times.end())), PeakKiB(),
                text.c_str());
    return 0;
}

struct EngineRun {
    double first = 0;
    double later = 0;
    long peakKiB = 0;
    std::string text;
};

EngineRun RunEngineChild(const std::string& self, const std::string& picture, int threads) {
    // The shell prefix sets OMP_THREAD_LIMIT for the child alone, and the single quotes keep paths
    // with spaces whole.
    const std::string command = "OMP_THREAD_LIMIT=" + std::to_string(threads) + " '" + self +
                                "' --engine '" + picture + "'";
    EngineRun run;
    if (FILE* out = popen(command.c_str(), "r")) {
        char text[512] = "";
        // Three fields are enough for a run, since the text may be empty; %511[^\n] reads the rest
        // of the line into the 512-byte buffer. A child that fails leaves the zeros.
        if (std::fscanf(out, "%lf %lf %ld %511[^\n]", &run.first, &run.later, &run.peakKiB,
                        text) >= 3) {
            run.text = text;
        }
        pclose(out);
    }
    return run;
}

double RunCommand(const std::string& picture, int threads) {
    const std::string command = "OMP_THREAD_LIMIT=" + std::to_string(threads) +
                                " tesseract '" + picture + "' - -l " +
                                TesseractEngine::kLanguages + " >/dev/null 2>&1";
    const Clock::time_point start = Clock::now();
    const int status = std::system(command.c_str());
    const double ms = Ms(Clock::now() - start);
    // A failed command gives -1 instead of a time.
    return status == 0 ? ms : -1;
}

// Drawn with the font the gui tests use, at a screen size, black on white.
bool MakePicture(const std::string& path) {
    const std::string command =
        "convert -size 640x200 xc:white -font /usr/share/fonts/truetype/wqy/wqy-zenhei.ttc "
        "-pointsize 16 -fill black -annotate +24+70 'Quarterly report 2026: revenue +12%' "
        "-annotate +24+140 '文字识别测试一二三' '" + path + "'";
    return std::system(command.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--engine") return RunEngine(argv[2]);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    std::vector<int> threadSettings;
    for (int i = 2; i < argc; ++i) threadSettings.push_back(std::atoi(argv[i]));
    // Without thread arguments, a single row uses the engine's own thread setting.
    if (threadSettings.empty()) threadSettings = {TesseractEngine::kThreads};

    char folder[] = "/tmp/ocr_bench_XXXXXX";
    // mkdtemp fills in the XXXXXX in place, so folder holds the created path afterwards.
    if (!mkdtemp(folder)) return 1;
    const std::string picture = std::string(folder) + "/two-lines.png";
    if (!MakePicture(picture)) {
        std::fprintf(stderr, "cannot draw the picture (ImageMagick's convert)\n");
        return 1;
    }
    // The pid rather than "self", because the child is started through the shell, where /proc/self
    // would name the shell.
    const std::string self = "/proc/" + std::to_string(getpid()) + "/exe";
    std::printf("640 x 200, two lines, %s, %d rounds; medians (ms)\n\n", TesseractEngine::kLanguages,
                rounds);
    std::printf("| threads | command | first in process | later in process | first / command |"
                " later / command | engine peak RSS |\n|---|---|---|---|---|---|---|\n");
    std::string text;
    for (const int threads : threadSettings) {
        std::vector<double> command, first, later;
        long peak = 0;
        for (int round = 0; round < rounds; ++round) {
            // The command and this program alternate within each round, so each pair of runs meets
            // the machine in about the same state.
            command.push_back(RunCommand(picture, threads));
            const EngineRun run = RunEngineChild(self, picture, threads);
            first.push_back(run.first);
            later.push_back(run.later);
            // The peak is the highest of all rounds, while the text printed at the end is the last
            // round's.
            peak = std::max(peak, run.peakKiB);
            text = run.text;
        }
        // Example: command 400 ms and later 100 ms print 0.25 in the later / command column.
        const double c = Median(command);
        std::printf("| %d | %.0f | %.0f | %.0f | %.2f | %.2f | %.1f MiB |\n", threads, c,
                    Median(first), Median(later), Median(first) / c, Median(later) / c,
                    peak / 1024.0);
    }
    std::printf("\nrecognised: %s\n", text.c_str());
    std::remove(picture.c_str());
    rmdir(folder);
    return 0;
}
