#include "base/FormCodec.h"

#include "base/Utf8Text.h"

namespace {

// Bytes shift by this much in the scrambled form; it must never change, or stored values
// written by earlier starts could no longer be read.
constexpr unsigned char kScrambleShift = 3;

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '-' || c == '.' || c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;  // a non-hex digit counts as zero
}

std::string Shift(std::string bytes, int amount) {
    for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) + amount);
    return bytes;
}

}  // namespace

std::string FormEncode(const std::string& bytes) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 3);
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0f];
        }
    }
    return out;
}

std::string FormDecode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c != '%') {
            out += c;
        } else if (i + 2 < text.size()) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        }
        // A '%' without two characters after it is dropped; the rest is copied as it is.
    }
    return out;
}

// The shifted bytes may leave ASCII ('~' + 3), so they travel as 8-bit characters, not UTF-8.
// Text that is not made of Unicode characters has no scrambled form: the result is empty.
wxString ScrambleText(const wxString& text) {
    std::string utf8;
    if (!EncodeUtf8(text, utf8)) return wxString();
    const std::string shifted = Shift(FormEncode(utf8), kScrambleShift);
    return wxString::From8BitData(shifted.data(), shifted.size());
}

// Anything that does not come back as well-formed UTF-8 was not made by ScrambleText, and reads
// as an empty text.
wxString UnscrambleText(const wxString& text) {
    std::string narrow;
    narrow.reserve(text.length());
    for (const wxUniChar c : text) {
        if (c.GetValue() > 0xFF) return wxString();
        narrow += static_cast<char>(c.GetValue());
    }
    wxString plain;
    DecodeUtf8(FormDecode(Shift(narrow, -kScrambleShift)), plain);
    return plain;
}
