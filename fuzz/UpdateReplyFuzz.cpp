// Any bytes an update host might answer with, through the parts that read the reply: the reply
// parser, what the reply announces, the download link and the signature field.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/Base64Url.h"
#include "base/DownloadLink.h"
#include "base/UpdateReply.h"

namespace {

void CheckLink(const std::string& text) {
    const std::optional<DownloadLink> link = ParseDownloadLink(text);
    if (!link) return;
    // Only a plain http(s) request target, never anything that ends or bends the request line.
    if (link->base.scheme != "http" && link->base.scheme != "https") __builtin_trap();
    if (link->base.host.empty() || link->target.empty() || link->target[0] != '/') {
        __builtin_trap();
    }
    for (const char c : link->target) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7f || c == '#') __builtin_trap();
    }
}

void CheckSignatureText(const std::string& text) {
    const std::optional<std::string> bytes = DecodeBase64Url(text);
    if (bytes && DecodeBase64Url(EncodeBase64Url(*bytes)) != bytes) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ReplyFields reply;
    ParseReplyFields(wxString::FromUTF8(bytes.data(), bytes.size()), reply);
    const UpdateAnnouncement announcement = ReadUpdateReply(reply, ParseVersion("1.2024.2.6"));
    if (announcement.WorthFetching() && (!announcement.newer || announcement.link.empty())) {
        __builtin_trap();
    }
    CheckLink(std::string(announcement.link.utf8_str()));
    CheckSignatureText(std::string(announcement.sig.utf8_str()));
    // The raw bytes too: a link or signature field is any text the parser lets through.
    CheckLink(bytes);
    CheckSignatureText(bytes);
    if (EncodeBase64Url(bytes).size() != (size * 4 + 2) / 3) __builtin_trap();
    return 0;
}
