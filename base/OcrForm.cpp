/*
 * Wraps mbedtls Base64 for the OCR request body and for the stored credential prefix, which is
 * kept as Base64 of its bytewise inverse. Inverting twice restores the bytes, so decoding reuses
 * Inverted.
 */
#include "base/OcrForm.h"

#include <mbedtls/base64.h>

#include "base/FormCodec.h"

namespace {

std::string Inverted(std::string bytes) {
    for (char& c : bytes) c = static_cast<char>(~static_cast<unsigned char>(c));
    return bytes;
}

const unsigned char* Bytes(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string Base64Encode(const std::string& bytes) {
    // Four characters for each started group of three bytes, plus one for the terminating zero the
    // library writes; 5 bytes need 9, and 8 are kept.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    std::size_t written = 0;
    if (mbedtls_base64_encode(reinterpret_cast<unsigned char*>(text.data()), text.size(),
                              &written, Bytes(bytes), bytes.size()) != 0) {
        return std::string();
    }
    text.resize(written);
    return text;
}

std::optional<std::string> Base64Decode(const std::string& text) {
    // At most three bytes per four characters, plus slack; text the library rejects gives no
    // value.
    std::string bytes(3 * (text.size() / 4) + 3, '\0');
    std::size_t written = 0;
    if (mbedtls_base64_decode(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(),
                              &written, Bytes(text), text.size()) != 0) {
        return std::nullopt;
    }
    bytes.resize(written);
    return bytes;
}

std::string OcrRequestBody(const std::string& credentialPrefix, const std::string& picture) {
    return credentialPrefix + FormEncode(Base64Encode(picture));
}

std::string EncodeCredentialPrefix(const std::string& prefix) {
    return Base64Encode(Inverted(prefix));
}

std::optional<std::string> DecodeCredentialPrefix(const std::string& stored) {
    const std::optional<std::string> bytes = Base64Decode(stored);
    if (!bytes) return std::nullopt;
    return Inverted(*bytes);
}
