#include "core/OcrClient.h"

#include <wx/filename.h>
#include <wx/ffile.h>

#include "base/FormCodec.h"
#include "base/OcrForm.h"
#include "base/OcrReply.h"
#include "base/Translate.h"
#include "core/Endpoints.h"
#include "core/WebClient.h"

namespace {

// "aip.baidubce.com" and "/rest/2.0/ocr/v1/accurate_basic", scrambled.
const char kScrambledHost[] = "dls1edlgxefh1frp";
const char kScrambledPath[] = "(5iuhvw(5i513(5irfu(5iy4(5idffxudwhbedvlf";

// A picture of 4 MB takes a while to go up on a slow line; a server that never answers must
// not hold the window for ever.
constexpr long kConnectTimeoutMs = 10000;
constexpr long kTotalTimeoutMs = 60000;

// The whole file, or nothing when it cannot be read; the size is checked before the read.
enum class PictureRead { Read, Empty, TooLarge };

PictureRead ReadPicture(const wxString& path, std::string& bytes) {
    wxFFile file;
    if (!wxFileName::FileExists(path) || !file.Open(path, "rb")) return PictureRead::Empty;
    const wxFileOffset length = file.Length();
    if (length <= 0) return PictureRead::Empty;
    if (static_cast<std::uintmax_t>(length) > kOcrMaxPictureBytes) return PictureRead::TooLarge;
    bytes.resize(static_cast<std::size_t>(length));
    if (file.Read(bytes.data(), bytes.size()) != bytes.size()) return PictureRead::Empty;
    return PictureRead::Read;
}

}  // namespace

BaseAddress OCRServiceAddress() {
    const std::string host(UnscrambleText(kScrambledHost).utf8_str());
    return EndpointAddress("PICTARO_OCR_URL", ("https://" + host).c_str());
}

std::string OCRServicePath() {
    return std::string(UnscrambleText(kScrambledPath).utf8_str());
}

std::uint32_t OCRPostForm(WebClient& client, const std::string& body, std::string& reply) {
    WebRequest request;
    request.method = "POST";
    request.base = OCRServiceAddress();
    request.path = OCRServicePath();
    request.body = body;
    request.contentType = "application/x-www-form-urlencoded";
    request.connectTimeoutMs = kConnectTimeoutMs;
    request.totalTimeoutMs = kTotalTimeoutMs;
    request.maxReplyBytes = kOcrReplyMaxBytes;
    const WebReply answer = client.Perform(request);
    reply += answer.body;
    return static_cast<std::uint32_t>(answer.error);
}

bool OCRRecognizeFile(WebClient& client, OCRResult& result, const wxString& path,
                      const std::string& credentialPrefix) {
    std::string picture;
    switch (ReadPicture(path, picture)) {
        case PictureRead::Empty:
            result.errorText = _("OCR 错误: 图片为空");
            return false;
        case PictureRead::TooLarge:
            result.errorText = _("OCR 错误: 图片不能超过 4MB.");
            return false;
        case PictureRead::Read:
            break;
    }
    const std::string body = OcrRequestBody(credentialPrefix, picture);
    picture = std::string();
    const std::uint32_t code = OCRPostForm(client, body, result.rawReply);
    // A reply too large to read came, but it is no reply of the service.
    const bool tooLarge = code == static_cast<std::uint32_t>(TransferError::TooLarge);
    if (!tooLarge && (code != 0 || result.rawReply.empty())) return false;
    if (tooLarge || !ReadOcrReply(result.rawReply, result.lines)) {
        result.errorText = _("识别错误");
        return false;
    }
    return true;
}
