// ParseVersion on text from any bytes: read as UTF-8, as 8-bit characters, and four bytes a
// character (which reaches the tag characters and values no encoding makes). The process runs in
// the C locale, where a narrow conversion of such text used to end it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/VersionText.h"

namespace {

void Check(const wxString& text) {
    const VersionNumbers parts = ParseVersion(text);
    for (int part : parts) {
        if (part < 0) __builtin_trap();
    }
    if (CompareVersions(parts, parts) != 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    Check(wxString::FromUTF8(bytes, size));
    Check(wxString::From8BitData(bytes, size));
    wxString wide;
    for (std::size_t at = 0; at + 4 <= size; at += 4) {
        std::uint32_t code;
        std::memcpy(&code, data + at, 4);
        wide += wxUniChar(code % 0x110000);
    }
    Check(wide);
    return 0;
}
