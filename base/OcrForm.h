#pragma once

#include <optional>
#include <string>

// The OCR service's request body and the stored form of its credential.

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
std::string Base64Encode(const std::string& bytes);
// No value for text that is not standard Base64.
std::optional<std::string> Base64Decode(const std::string& text);

// The credential prefix (the form fields that carry the credential, ending with the picture
// field's name and "="), then the picture as Base64, form-encoded.
std::string OcrRequestBody(const std::string& credentialPrefix, const std::string& picture);

// The stored form of the credential prefix: Base64 of its bytes, each inverted, so that the
// settings file never holds it as typed. Empty stays empty.
std::string EncodeCredentialPrefix(const std::string& prefix);
// The prefix again; no value for a stored text that is not such a form.
std::optional<std::string> DecodeCredentialPrefix(const std::string& stored);
