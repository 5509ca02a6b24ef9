/*
 * Validates, encodes and decodes UTF-8 by hand. IsValidUtf8 walks the bytes sequence by sequence
 * with SequenceLength. EncodeUtf8 rejects non-characters before AppendUtf8 writes the bytes, and
 * DecodeUtf8 validates before it converts.
 */
#include "base/Utf8Text.h"

#include <cstdint>

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the sequence that starts at bytes[at], or 0 when none does. The ranges of the second
// byte after E0, ED, F0 and F4 rule out overlong forms, surrogates and values above U+10FFFF.
std::size_t SequenceLength(const std::string& bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // byte(1) is read only after the length check shows the sequence fits; E0 80 80, an overlong
    // NUL, fails the A0 lower bound.
    if (bytes.size() - at < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(byte(i))) return 0;
    }
    return length;
}

void AppendUtf8(std::uint32_t code, std::string& bytes) {
    if (code < 0x80) {
        bytes += static_cast<char>(code);
        return;
    }
    // For example, € U+20AC needs two continuations: the lead is E0 | 2 = E2, followed by 82 and
    // AC.
    const int continuations = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    static const unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    bytes += static_cast<char>(kLead[continuations] | (code >> (6 * continuations)));
    for (int i = continuations - 1; i >= 0; --i) {
        bytes += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F));
    }
}

}  // namespace

bool IsValidUtf8(const std::string& bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = SequenceLength(bytes, at);
        // One bad sequence rejects the whole input; empty input is valid.
        if (length == 0) return false;
        at += length;
    }
    return true;
}

bool EncodeUtf8(const wxString& text, std::string& bytes) {
    bytes.clear();
    for (const wxUniChar c : text) {
        const std::uint32_t code = c.GetValue();
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            // A failure leaves bytes empty rather than partly written.
            bytes.clear();
            return false;
        }
        AppendUtf8(code, bytes);
    }
    return true;
}

bool DecodeUtf8(const std::string& bytes, wxString& text) {
    text.clear();
    if (!IsValidUtf8(bytes)) return false;
    // The length is passed explicitly so that embedded NULs survive.
    text = wxString::FromUTF8(bytes.data(), bytes.size());
    return true;
}
