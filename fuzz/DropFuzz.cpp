// A dropped file: the first byte picks one of the accepted extensions, the rest is the file. It
// goes through ReadDroppedFiles like a real drop: read, header check, decoder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/DroppedPicture.h"
#include "fuzz/FuzzToolkit.h"

namespace {

const char* const kExtensions[] = {"png", "jpeg", "jpg", "bmp", "webp", "PNG", "Jpg", "BMP"};

// One folder for the whole run, in memory when there is a memory-backed /dev/shm; the file in it
// is removed after each input, the folder at the end.
const std::string& Folder() {
    static const std::string folder = [] {
        char name[] = "/dev/shm/pictaro-drop-fuzz-XXXXXX";
        char fallback[] = "/tmp/pictaro-drop-fuzz-XXXXXX";
        const char* made = mkdtemp(name) ? name : mkdtemp(fallback);
        if (!made) __builtin_trap();
        std::atexit([] { rmdir(Folder().c_str()); });
        return std::string(made);
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    StartToolkitOnce();
    const char* extension = kExtensions[data[0] % (sizeof kExtensions / sizeof *kExtensions)];
    const std::string path = Folder() + "/dropped." + extension;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    const bool written = std::fwrite(data + 1, 1, size - 1, file) == size - 1;
    std::fclose(file);
    DroppedPicture dropped;
    if (written) {
        wxArrayString files;
        files.Add(path);
        dropped = ReadDroppedFiles(files, true);
    }
    std::remove(path.c_str());
    // A picture that is taken is one the rest of the program can work with.
    if (dropped.Accepted() && (dropped.image.GetWidth() < 1 || dropped.image.GetHeight() < 1 ||
                               !dropped.image.GetData())) {
        __builtin_trap();
    }
    return 0;
}
