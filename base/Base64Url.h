#pragma once

#include <optional>
#include <string>

// URL-safe Base64 without padding (RFC 4648 section 5): "-" and "_" instead of "+" and "/", so
// the text passes a form decoding unchanged, which would turn a "+" into a space.
std::string EncodeBase64Url(const std::string& bytes);
// No value for any character outside that alphabet (padding and white space included) or a
// length no encoding has.
std::optional<std::string> DecodeBase64Url(const std::string& text);
