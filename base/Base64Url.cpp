/*
 * Converts bytes to and from URL-safe Base64 by going through mbedtls's standard Base64 and
 * swapping the two characters that differ. Padding is dropped on the way out and put back on the
 * way in.
 */
#include "base/Base64Url.h"

#include <mbedtls/base64.h>

#include <algorithm>
#include <cctype>

namespace {

bool IsUrlAlphabet(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

}  // namespace

std::string EncodeBase64Url(const std::string& bytes) {
    // Four characters for each started group of three bytes, plus one for the terminating zero
    // mbedtls writes; 5 bytes need 4 * 2 + 1 = 9.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    std::size_t written = 0;
    if (mbedtls_base64_encode(reinterpret_cast<unsigned char*>(text.data()), text.size(), &written,
                              reinterpret_cast<const unsigned char*>(bytes.data()),
                              bytes.size()) != 0) {
        return std::string();
    }
    text.resize(written);
    while (!text.empty() && text.back() == '=') text.pop_back();
    std::replace(text.begin(), text.end(), '+', '-');
    std::replace(text.begin(), text.end(), '/', '_');
    return text;
}

std::optional<std::string> DecodeBase64Url(const std::string& text) {
    // mbedtls would also skip line breaks and take padding; the signature field has neither.
    if (text.size() % 4 == 1 || !std::all_of(text.begin(), text.end(), IsUrlAlphabet)) {
        return std::nullopt;
    }
    std::string standard = text;
    std::replace(standard.begin(), standard.end(), '-', '+');
    std::replace(standard.begin(), standard.end(), '_', '/');
    // Pads to whole groups of four: a 6-character text gets "==". Three bytes a group is an upper
    // bound; written gives the real count.
    standard.append((4 - standard.size() % 4) % 4, '=');
    std::string bytes(standard.size() / 4 * 3, '\0');
    std::size_t written = 0;
    if (mbedtls_base64_decode(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(),
                              &written, reinterpret_cast<const unsigned char*>(standard.data()),
                              standard.size()) != 0) {
        return std::nullopt;
    }
    bytes.resize(written);
    return bytes;
}
