// The exports and the WebP decoding side by side with the tools people would use instead:
// ImageMagick writing the same files, and libwebp's own decoding (dwebp's report and the same
// call in this process). The pictures are drawn by make-screenshot.sh at the start of the run.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <webp/decode.h>
#include <wx/bitmap.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/ProgramPaths.h"
#include "core/MultiSizeExport.h"
#include "core/PictureFile.h"
#include "core/SingleExport.h"
#include "base/WebpToWxImage.h"

extern char** environ;

namespace {

const char kImageMagick[] = "/usr/bin/convert";  // the real one, whatever stands first on PATH

// Filled once by Prepare before any benchmark runs; every benchmark reads the same bitmaps and
// WebP bytes from it.
struct Workspace {
    wxString folder;
    wxBitmap icon;                            // 1024 x 1024
    wxBitmap screen;                          // 1920 x 1080
    std::map<std::string, std::string> webp;  // kind -> file contents
};

// A function-local static, created on the first call.
Workspace& Work() {
    static Workspace work;
    return work;
}

wxString In(const wxString& name) {
    return Work().folder + "/" + name;
}

// posix_spawn does not search PATH, so the first argument must be a full path, as kImageMagick is.
// Returns the exit status, or -1 if the program could not start or did not exit normally.
int Run(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the command through the shell and returns everything it wrote to standard output; the
// result is empty if popen fails.
std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
        pclose(pipe);
    }
    return text;
}

// Reads the whole file in 64 KiB pieces; an unreadable file gives an empty string.
std::string ReadFile(const wxString& path) {
    std::string bytes;
    if (FILE* file = std::fopen(path.fn_str(), "rb")) {
        char buffer[65536];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            bytes.append(buffer, n);
        std::fclose(file);
    }
    return bytes;
}

// Adds up the sizes of all files under the folder, subfolders included.
long long FolderBytes(const wxString& folder) {
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files);
    long long total = 0;
    for (const wxString& file : files) total += wxFileName::GetSize(file).GetValue();
    return total;
}

// A bitmap as the screen capture makes them: 32 bits, its alpha channel opaque everywhere.
wxBitmap CaptureLike(const wxString& file) {
    wxImage image(file, wxBITMAP_TYPE_PNG);
    // A picture that fails to load gives an invalid bitmap, which the final check in Prepare
    // catches.
    if (image.IsOk()) image.InitAlpha();
    return wxBitmap(image);
}

bool Prepare(const char* scriptFolder) {
    // The temporary file's name becomes a unique folder name once the file is removed.
    Work().folder = wxFileName::CreateTempFileName("pictaro-bench");
    wxRemoveFile(Work().folder);
    wxMkdir(Work().folder);
    const std::string draw = std::string(scriptFolder) + "/make-screenshot.sh";
    for (const auto& [side, name] :
         {std::pair<const char*, const char*>{"1024 1024", "shot1024.png"},
          {"1920 1080", "shot1920.png"}}) {
        // Each call runs the script through the shell with width, height and output path; any
        // nonzero exit stops the preparation.
        if (std::system((draw + " " + side + " " + In(name).ToStdString()).c_str()) != 0)
            return false;
    }
    // The lossless picture with alpha fades the screenshot out towards the right.
    const std::string shot = In("shot1920.png").ToStdString();
    const std::string faded = In("faded1920.png").ToStdString();
    // The gradient is drawn 1080 wide and 1920 high, then turned by -90 degrees to 1920 x 1080 so
    // that it runs across the width; CopyOpacity uses it as the screenshot's alpha, and PNG32
    // forces an RGBA file.
    if (Run({kImageMagick, shot, "(", "-size", "1080x1920", "gradient:white-gray20", "-rotate",
             "-90", ")", "-alpha", "off", "-compose", "CopyOpacity", "-composite",
             "PNG32:" + faded}) != 0) {
        return false;
    }
    // The shell finds cwebp on PATH; -exact keeps the RGB values under transparent pixels, so the
    // lossless file with alpha keeps all the colour data.
    const std::vector<std::pair<std::string, std::string>> webp = {
        {"lossy", "cwebp -quiet -q 80 " + shot},
        {"lossless", "cwebp -quiet -lossless " + shot},
        {"lossless-alpha", "cwebp -quiet -lossless -exact " + faded},
    };
    for (const auto& [kind, command] : webp) {
        const wxString file = In(kind + ".webp");
        if (std::system((command + " -o " + file.ToStdString()).c_str()) != 0) return false;
        // The bytes are kept in memory so that the in-process decoders time only the decoding, not
        // the file reading.
        Work().webp[kind] = ReadFile(file);
    }
    Work().icon = CaptureLike(In("shot1024.png"));
    Work().screen = CaptureLike(In("shot1920.png"));
    return Work().icon.IsOk() && Work().screen.IsOk();
}

void IconSetPictaro(benchmark::State& state) {
    ProgramPaths paths;
    paths.programFolder = In("pictaro");
    // The bytes counter is read once after the loop, from the files the last export left.
    for (auto _ : state) benchmark::DoNotOptimize(ExportMultipleSizes(Work().icon, paths));
    state.counters["bytes"] = FolderBytes(paths.IconSetFolder());
}

// One process writing the same files from the same picture (which it has to read): the twelve
// files and the multi-size icon.
void IconSetImageMagick(benchmark::State& state) {
    const std::string out = In("magick").ToStdString();
    wxMkdir(out);
    // "-write" saves the current image without ending the command, so a single convert reads the
    // picture once and writes every file.
    std::vector<std::string> args = {kImageMagick, In("shot1024.png").ToStdString(),
                                     "-write",     out + "/origin.png",
                                     "-filter",    "point"};
    // Each size works on a clone inside parentheses that +delete then drops, so every resize
    // starts from the full picture; "!" forces the exact side regardless of aspect ratio, and the
    // point filter takes the nearest pixels.
    for (int side : IconSetSides()) {
        const std::string size = std::to_string(side);
        args.insert(args.end(), {"(", "+clone", "-resize", size + "x" + size + "!", "-write",
                                 out + "/Size" + size + ".png"});
        // The 32-pixel clone is also written as the favicon while it is still on the stack.
        if (side == 32) args.insert(args.end(), {"-write", out + "/favicon32.ico"});
        args.insert(args.end(), {"+delete", ")"});
    }
    // icon:auto-resize makes the ICO hold the listed sizes; "null:" then discards the final image
    // instead of writing it.
    args.insert(args.end(), {"-define", "icon:auto-resize=256,128,64,48,32,24,16", "-write",
                             out + "/icon.ico"});
    args.push_back("null:");
    for (auto _ : state) {
        // Every iteration starts convert again, so its start-up and its reading of the PNG are
        // part of the time.
        if (Run(args) != 0) state.SkipWithError("convert failed");
    }
    state.counters["bytes"] = FolderBytes(out);
}

void SinglePictaro(benchmark::State& state) {
    ProgramPaths paths;
    paths.programFolder = In("pictaro");
    for (auto _ : state) {
        // The stamp is fixed, so every iteration writes the same file, and the counter below reads
        // that name.
        benchmark::DoNotOptimize(ExportSingleImageStamped(Work().screen, paths, "bench"));
    }
    state.counters["bytes"] =
        wxFileName::GetSize(In("pictaro/PictaroExport/Image_bench.png")).GetValue();
}

void SingleImageMagick(benchmark::State& state) {
    const std::string out = In("magick-single.png").ToStdString();
    for (auto _ : state) {
        if (Run({kImageMagick, In("shot1920.png").ToStdString(), out}) != 0) {
            state.SkipWithError("convert failed");
        }
    }
    state.counters["bytes"] = wxFileName::GetSize(out).GetValue();
}

WebPData Data(const std::string& kind) {
    // operator[] would add an empty entry for an unknown kind; the returned WebPData points into
    // the map's string, so it stays valid only while Work().webp is unchanged.
    const std::string& bytes = Work().webp[kind];
    return WebPData{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

// Into the image that becomes the working image, from the file's bytes in memory.
void WebPPictaro(benchmark::State& state, const std::string& kind) {
    const WebPData data = Data(kind);
    for (auto _ : state) {
        // A fresh image every time, so each decoding allocates its pixels as it would for a new
        // working image.
        wxImage image;
        if (!DecodeWebPFrameIntoImage(image, 0, data)) state.SkipWithError("decoding failed");
    }
}

// The same from the dropped file: reading it, checking its header, decoding.
void WebPPictaroFile(benchmark::State& state, const std::string& kind) {
    const wxString file = In(kind + ".webp");
    for (auto _ : state) benchmark::DoNotOptimize(LoadPictureFile(file, PictureFormat::WebP));
}

// libwebp's simple decoder into a buffer of its own, as dwebp does for a PNG output.
void WebPLibwebp(benchmark::State& state, const std::string& kind) {
    const WebPData data = Data(kind);
    WebPBitstreamFeatures features;
    // The features are read once, outside the timing; a picture with alpha is decoded to RGBA, one
    // without to RGB.
    WebPGetFeatures(data.bytes, data.size, &features);
    int width = 0;
    int height = 0;
    for (auto _ : state) {
        uint8_t* pixels = features.has_alpha
                              ? WebPDecodeRGBA(data.bytes, data.size, &width, &height)
                              : WebPDecodeRGB(data.bytes, data.size, &width, &height);
        // Every buffer comes from libwebp and goes back through WebPFree in the same iteration.
        WebPFree(pixels);
    }
}

// dwebp's own report of its decoding time.
void WebPDwebp(benchmark::State& state, const std::string& kind) {
    // -v makes dwebp print its timings, 2>&1 brings them into the stream Output reads, and
    // /dev/null takes the decoded picture.
    const std::string command =
        "dwebp -v " + In(kind + ".webp").ToStdString() + " -o /dev/null 2>&1";
    for (auto _ : state) {
        const std::string report = Output(command);
        const auto at = report.find("Time to decode picture: ");
        if (at == std::string::npos) {
            state.SkipWithError("no time in dwebp's report");
            break;
        }
        // 24 is the length of the searched text, so the substring starts at the number, and stod
        // stops at the first character that is not part of it; with manual time, this value is
        // what gets recorded, not the process's run time.
        state.SetIterationTime(std::stod(report.substr(at + 24)));
    }
}

// Prints the table of the goals after the usual output, from the fastest repetition of each.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    // Called with each benchmark's repetitions and aggregates; only the "min" aggregate from Min
    // is kept, under the registered name and in Configure's unit, milliseconds.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "min") continue;
            const std::string& name = run.run_name.function_name;
            m_wall[name] = run.GetAdjustedRealTime();
            m_cpu[name] = run.GetAdjustedCPUTime();
            const auto bytes = run.counters.find("bytes");
            // Only the export benchmarks set "bytes", so only they get an entry in m_bytes.
            if (bytes != run.counters.end()) m_bytes[name] = bytes->second;
        }
    }

    void PrintGoals() {
        std::printf("\nfastest repetition, ours against the reference:\n");
        // A goal is the largest allowed ratio of ours over theirs: 0.25 means at most a quarter of
        // ImageMagick's wall time, and 1.10 means files at most 10% larger.
        Ratio("icon set, wall ms", "IconSet/Pictaro", "IconSet/ImageMagick", m_wall, 0.25);
        Ratio("icon set, bytes", "IconSet/Pictaro", "IconSet/ImageMagick", m_bytes, 1.10);
        Ratio("single export, wall ms", "Single/Pictaro", "Single/ImageMagick", m_wall, 0.5);
        Ratio("single export, bytes", "Single/Pictaro", "Single/ImageMagick", m_bytes, 1.10);
        for (const std::string kind : {"lossy", "lossless", "lossless-alpha"}) {
            const std::string ours = "WebP/Pictaro/" + kind;
            Ratio(kind + " vs dwebp, wall ms", ours, "WebP/dwebp/" + kind, m_wall, 1.15);
            Ratio(kind + " vs libwebp, wall ms", ours, "WebP/libwebp/" + kind, m_wall, 1.15);
            Ratio(kind + " vs libwebp, cpu ms", ours, "WebP/libwebp/" + kind, m_cpu, 1.15);
        }
    }

private:
    // A pair is skipped when either side did not run, for example because a filter left it out.
    // Example: 30 ms against 150 ms gives 0.200, which meets a goal of 0.25.
    static void Ratio(const std::string& what, const std::string& ours, const std::string& theirs,
                      std::map<std::string, double>& values, double goal) {
        if (!values.count(ours) || !values.count(theirs)) return;
        const double ratio = values[ours] / values[theirs];
        std::printf("  %-34s %12.2f / %12.2f = %5.3f (goal <= %.2f) %s\n", what.c_str(),
                    values[ours], values[theirs], ratio, goal, ratio <= goal ? "met" : "MISSED");
    }

    std::map<std::string, double> m_wall;
    std::map<std::string, double> m_cpu;
    std::map<std::string, double> m_bytes;
};

double Min(const std::vector<double>& values) {
    // The library calls this with the values of the seven repetitions.
    double least = values.front();
    for (double value : values) least = std::min(least, value);
    return least;
}

void Configure(benchmark::internal::Benchmark* bench, bool manual) {
    // Seven repetitions each, with "min" added to the usual statistics; GoalReporter reads only
    // that one.
    bench->Unit(benchmark::kMillisecond)->Repetitions(7)->ComputeStatistics("min", Min);
    if (manual) {
        // Manual time records what each iteration passes to SetIterationTime.
        bench->UseManualTime();
    } else {
        // Real time, since convert runs in another process whose CPU time would not be counted
        // here.
        bench->UseRealTime();
    }
}

void Register(const std::string& name, void (*function)(benchmark::State&), bool manual = false) {
    Configure(benchmark::RegisterBenchmark(name.c_str(), function), manual);
}

void RegisterWebP(const std::string& name, void (*function)(benchmark::State&, const std::string&),
                  bool manual = false) {
    // The kind is passed as the extra argument, and the names "name/kind" are the ones PrintGoals
    // looks up.
    for (const char* kind : {"lossy", "lossless", "lossless-alpha"}) {
        Configure(
            benchmark::RegisterBenchmark((name + "/" + kind).c_str(), function, std::string(kind)),
            manual);
    }
}

}  // namespace

int main(int argc, char** argv) {
    wxInitializer toolkit(argc, argv);
    wxInitAllImageHandlers();
    wxLog::EnableLogging(false);
    // The pictures are drawn before anything is registered; PICTARO_BENCH_DIR names the folder
    // that holds make-screenshot.sh.
    if (!Prepare(PICTARO_BENCH_DIR)) {
        std::fprintf(stderr, "could not draw the pictures (ImageMagick and cwebp are needed)\n");
        return 1;
    }
    Register("IconSet/Pictaro", IconSetPictaro);
    Register("IconSet/ImageMagick", IconSetImageMagick);
    Register("Single/Pictaro", SinglePictaro);
    Register("Single/ImageMagick", SingleImageMagick);
    RegisterWebP("WebP/Pictaro", WebPPictaro);
    RegisterWebP("WebP/PictaroFile", WebPPictaroFile);
    RegisterWebP("WebP/libwebp", WebPLibwebp);
    RegisterWebP("WebP/dwebp", WebPDwebp, true);

    // Calling Initialize after registration lets its filter flags choose among all registered
    // benchmarks.
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintGoals();
    benchmark::Shutdown();
    // Removes the drawn pictures and every export, recursively.
    wxFileName::Rmdir(Work().folder, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
