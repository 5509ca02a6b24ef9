// Peak memory of a drop of a 64-megapixel PNG, side by side with the reference: a process that
// only fills a buffer of the decoded picture's RGBA size. Each measurement runs in a fresh child
// process, which reports its resident memory before the work and its peak (VmHWM) after it.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/DroppedPicture.h"

extern char** environ;

namespace {

constexpr int kSide = 8000;  // 64,000,000 pixels: the largest area a drop takes
// 8000 x 8000 x 4 = 256,000,000 bytes, about 244.1 MiB; kept as a double for the ratios in Report.
constexpr double kRgbaBytes = double(kSide) * kSide * 4;
constexpr double kMiB = 1024.0 * 1024.0;

// Reads a field of /proc/self/status, given in kB; atol skips the spaces between the field name
// and the number. Returns -1 if the file cannot be opened or the field is absent.
long StatusKiB(const char* field) {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    long value = -1;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, field, std::strlen(field)) == 0) {
            value = std::atol(line + std::strlen(field));
        }
    }
    std::fclose(status);
    return value;
}

enum class Kind { Opaque, Alpha, Noise };

// A screen-like picture (flat areas, gradients and fine detail), opaque or with alpha; and, as
// the worst case for the file's own bytes, noise with alpha, which PNG cannot compress.
wxImage DrawPicture(Kind kind) {
    const bool withAlpha = kind != Kind::Opaque;
    wxImage picture(kSide, kSide, false);
    if (withAlpha) picture.SetAlpha();
    unsigned char* rgb = picture.GetData();
    unsigned char* alpha = withAlpha ? picture.GetAlpha() : nullptr;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x, rgb += 3) {
            // Tiles are 700 wide and 500 high, and a tile is a flat panel when its column plus row
            // index is a multiple of 3: x 0..699, y 0..499 is one, while x 700..1399 in the same
            // row is not.
            const bool panel = (x / 700 + y / 500) % 3 == 0;
            rgb[0] = panel ? 0xE8 : static_cast<unsigned char>(x * 255 / kSide);
            rgb[1] = panel ? 0xE8 : static_cast<unsigned char>(y * 255 / kSide);
            // x*y reaches about 64,000,000, which fits in int; the cast keeps the low byte after
            // the shift, so blue repeats in fine stripes.
            rgb[2] = static_cast<unsigned char>(panel ? 0xF0 : (x * y) >> 9);
            if (alpha) *alpha++ = static_cast<unsigned char>(panel ? 255 : 128 + (x & 127));
        }
    }
    if (kind == Kind::Noise) {
        // A fixed seed draws the same noise in every run, so the file sizes stay comparable; each
        // step keeps the top byte of the state, first over all RGB bytes, then over all alpha
        // bytes.
        std::uint32_t state = 12345;
        unsigned char* bytes[] = {picture.GetData(), picture.GetAlpha()};
        const std::size_t sizes[] = {std::size_t(kSide) * kSide * 3, std::size_t(kSide) * kSide};
        for (int block = 0; block < 2; ++block) {
            for (std::size_t i = 0; i < sizes[block]; ++i) {
                state = state * 1664525u + 1013904223u;
                bytes[block][i] = static_cast<unsigned char>(state >> 24);
            }
        }
    }
    return picture;
}

// In the child: the work, between the two readings.
int Measure(const std::string& what, const std::string& file) {
    // The toolkit and the image handlers are set up before the first reading, so their memory
    // counts toward the baseline, not toward the growth.
    wxInitializer toolkit;
    wxInitAllImageHandlers();
    wxLog::EnableLogging(false);
    const long before = StatusKiB("VmRSS:");
    bool ok = true;
    // memset touches every page, which makes the whole buffer resident; an allocation that is
    // never written would add almost nothing to VmHWM.
    if (what == "reference") {
        auto* rgba = static_cast<unsigned char*>(std::malloc(std::size_t(kRgbaBytes)));
        std::memset(rgba, 0x5A, std::size_t(kRgbaBytes));
        // Keeps the compiler from leaving out a buffer that nothing reads.
        asm volatile("" : : "r"(rgba) : "memory");
        ok = rgba[12345] == 0x5A;
        std::free(rgba);
    } else {
        wxArrayString files;
        files.Add(file);
        const DroppedPicture dropped = ReadDroppedFiles(files, true);
        ok = dropped.Accepted() && dropped.image.GetWidth() == kSide;
    }
    // VmHWM is the peak since the process started, baseline included, so the parent subtracts the
    // first number; this line is the only output the parent parses.
    std::printf("%ld %ld %d\n", before, StatusKiB("VmHWM:"), ok ? 1 : 0);
    return ok ? 0 : 1;
}

struct Reading {
    long before = 0;  // KiB resident before the work
    long peak = 0;    // KiB, the process's peak
    bool ok = false;
};

Reading RunChild(const std::string& what, const std::string& file) {
    int pipe[2];
    // On any failure the Reading stays all zero, with ok false.
    if (::pipe(pipe) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end, and the child does not keep the
    // read end.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    // /proc/self/exe runs this same program again; "--child" plus two more arguments makes argc 4,
    // which is what main checks for.
    std::vector<std::string> args = {"/proc/self/exe", "--child", what, file};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end so that fscanf sees end of file if the child exits without
    // printing.
    close(pipe[1]);
    Reading reading;
    if (started) {
        FILE* out = fdopen(pipe[0], "r");
        int ok = 0;
        if (std::fscanf(out, "%ld %ld %d", &reading.before, &reading.peak, &ok) == 3) {
            reading.ok = ok == 1;
        }
        std::fclose(out);
        waitpid(pid, nullptr, 0);
    } else {
        close(pipe[0]);
    }
    return reading;
}

void Report(const char* name, const Reading& reading, const Reading& reference) {
    // Readings are in KiB, and growth is turned into bytes. Example: before 20,000 and peak
    // 270,000 KiB give 256,000,000 bytes, printed as 244.1 MiB and 1.00 x RGBA.
    const double grown = (reading.peak - reading.before) * 1024.0;
    const double referenceGrown = (reference.peak - reference.before) * 1024.0;
    std::printf("%-22s %8.1f MiB peak, %8.1f MiB over its start: %.2f x RGBA, %.2f x reference%s\n",
                name, reading.peak / 1024.0, grown / kMiB, grown / kRgbaBytes,
                grown / referenceGrown, reading.ok ? "" : "  (FAILED)");
}

}  // namespace

int main(int argc, char** argv) {
    // Child mode is checked first, before this process sets anything up.
    if (argc == 4 && std::string(argv[1]) == "--child") return Measure(argv[2], argv[3]);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 3;
    wxInitializer toolkit;
    wxInitAllImageHandlers();
    // CreateTempFileName makes a file with a unique name; removing it and making a folder under
    // that name gives a unique folder.
    const wxString folder = wxFileName::CreateTempFileName("pictaro-drop-bench");
    wxRemoveFile(folder);
    wxMkdir(folder);
    std::vector<std::pair<std::string, std::string>> files;
    const std::pair<Kind, const char*> kinds[] = {{Kind::Opaque, "drop, opaque PNG"},
                                                  {Kind::Alpha, "drop, PNG with alpha"},
                                                  {Kind::Noise, "drop, noise with alpha"}};
    for (const auto& [kind, name] : kinds) {
        const std::string path = (folder + "/" + std::to_string(int(kind)) + ".png").ToStdString();
        wxImage picture = DrawPicture(kind);
        // The file sizes printed below depend on this compression level; the drop has to read
        // whatever results.
        picture.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, 3);
        if (!picture.SaveFile(path, wxBITMAP_TYPE_PNG)) return 1;
        files.emplace_back(name, path);
        std::printf("%s: %.1f MiB file\n", path.c_str(),
                    wxFileName::GetSize(path).ToDouble() / kMiB);
    }
    std::printf("%d x %d pixels, RGBA %.1f MiB\n", kSide, kSide, kRgbaBytes / kMiB);
    for (int round = 1; round <= rounds; ++round) {
        std::printf("round %d\n", round);
        // The reference is measured again in every round, and each drop is compared with the
        // reference of its own round; "-" only fills the file argument the child expects.
        const Reading reference = RunChild("reference", "-");
        Report("reference (RGBA fill)", reference, reference);
        for (const auto& [name, path] : files)
            Report(name.c_str(), RunChild("drop", path), reference);
    }
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
