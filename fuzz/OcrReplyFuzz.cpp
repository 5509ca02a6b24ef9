// Any bytes the OCR service might answer with, through the reply reader as the client hands
// them over.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/OcrReply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<wxString> lines{"before"};
    const bool read = ReadOcrReply(bytes, lines);
    // A refused reply adds nothing; a read one only appends, and never more lines than bytes.
    if (lines.empty() || lines.front() != "before") std::abort();
    if (!read && lines.size() != 1) std::abort();
    if (lines.size() - 1 > size) std::abort();
    return 0;
}
