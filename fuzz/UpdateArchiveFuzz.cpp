// Any bytes as a downloaded update archive, through the entry reader with the toolkit's ZIP
// classes: whatever the headers claim, no more than the limit comes out.
#include <cstddef>
#include <cstdint>

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "core/ArchiveEntry.h"

namespace {

constexpr wxFileOffset kLimit = 64 * 1024;

void StartToolkitOnce() {
    static const bool started = [] {
        if (!wxInitialize()) return false;
        wxLog::EnableLogging(false);  // every refused archive would log
        return true;
    }();
    if (!started) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartToolkitOnce();
    wxMemoryInputStream archive(data, size);
    wxMemoryOutputStream out;
    const ArchiveEntryResult result = ReadArchiveEntry(archive, "Pictaro", out, kLimit);
    if (out.GetLength() > kLimit) __builtin_trap();
    if (result == ArchiveEntryResult::NoEntry && out.GetLength() != 0) __builtin_trap();
    return 0;
}
