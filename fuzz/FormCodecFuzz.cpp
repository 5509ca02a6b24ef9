// FormEncode and FormDecode: any bytes come back from their encoding, and decoding any text
// gives bytes whose encoding decodes to them again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/FormCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string encoded = FormEncode(bytes);
    if (FormDecode(encoded) != bytes) __builtin_trap();
    for (char c : encoded) {
        if (c == ' ' || static_cast<unsigned char>(c) >= 0x80) __builtin_trap();
    }
    const std::string decoded = FormDecode(bytes);
    if (FormDecode(FormEncode(decoded)) != decoded) __builtin_trap();
    return 0;
}
