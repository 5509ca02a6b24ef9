#pragma once

#include <optional>
#include <string>

#include "base/BaseAddress.h"

// The download link of an update reply, taken as a URL: scheme, host, port and path.
struct DownloadLink {
    BaseAddress base;
    std::string target;  // path and query as the link has them; "/" when it has neither
};

// Only "http" and "https" links with a host (and an optional port) are taken; the fragment is
// dropped. No value for anything else: other schemes, user names, spaces, control characters
// or bytes outside ASCII.
std::optional<DownloadLink> ParseDownloadLink(const std::string& link);
