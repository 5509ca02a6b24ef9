// ScrambleText and UnscrambleText: text made of UTF-8 bytes comes back whole, NULs included;
// whatever UnscrambleText makes of any 8-bit text scrambles and comes back again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/FormCodec.h"
#include "base/Utf8Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    wxString text;
    if (DecodeUtf8(bytes, text)) {
        if (UnscrambleText(ScrambleText(text)) != text) __builtin_trap();
    }
    const wxString unscrambled = UnscrambleText(wxString::From8BitData(bytes.data(), bytes.size()));
    if (UnscrambleText(ScrambleText(unscrambled)) != unscrambled) __builtin_trap();
    return 0;
}
