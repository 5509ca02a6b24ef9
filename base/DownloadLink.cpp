/*
 * Splits a download link into a base address and a request target. ParseBaseAddress receives
 * everything up to the first "/", "?" or "#" after "://". The rest, without its fragment, must be
 * printable ASCII with no spaces or backslashes.
 */
#include "base/DownloadLink.h"

#include <algorithm>

namespace {

// A request line carries the target as it is: nothing that would end or bend it.
bool IsPlainTarget(const std::string& target) {
    return std::all_of(target.begin(), target.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte < 0x7f && c != '\\';
    });
}

}  // namespace

std::optional<DownloadLink> ParseDownloadLink(const std::string& link) {
    const std::size_t schemeEnd = link.find("://");
    if (schemeEnd == std::string::npos) return std::nullopt;
    const std::size_t authorityEnd = link.find_first_of("/?#", schemeEnd + 3);
    const std::optional<BaseAddress> base = ParseBaseAddress(link.substr(0, authorityEnd));
    if (!base) return std::nullopt;

    std::string target = authorityEnd == std::string::npos ? "" : link.substr(authorityEnd);
    target = target.substr(0, target.find('#'));
    if (target.empty() || target.front() != '/') target.insert(0, "/");
    if (!IsPlainTarget(target)) return std::nullopt;
    return DownloadLink{*base, target};
}
