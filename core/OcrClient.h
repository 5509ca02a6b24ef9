#pragma once

#include <cstdint>
#include <string>

#include <wx/string.h>

#include "base/BaseAddress.h"
#include "core/OcrResult.h"

class WebClient;

// The online OCR service: one HTTPS POST of the picture, a JSON reply with the lines.

// Pictures larger than this many bytes are not sent.
constexpr std::uintmax_t kOcrMaxPictureBytes = 4000000;

// The service's address: compiled in (kept scrambled), or "PICTARO_OCR_URL" for tests and
// private deployments, which replaces scheme, host and port; the path stays.
BaseAddress OCRServiceAddress();
std::string OCRServicePath();

// Reads the picture file, sends it with the credential prefix (the form fields before the
// picture's Base64 text) and reads the reply into `result`. True when the reply held the
// recognition list (possibly empty). False otherwise, with `errorText` set, or left empty when
// the exchange itself failed (no reply, nothing in it).
bool OCRRecognizeFile(WebClient& client, OCRResult& result, const wxString& path,
                      const std::string& credentialPrefix);

// Posts the form body to the service and appends the reply's body to `reply`, whatever the HTTP
// status. 0 on success, otherwise a code of the transfer's failure.
std::uint32_t OCRPostForm(WebClient& client, const std::string& body, std::string& reply);
