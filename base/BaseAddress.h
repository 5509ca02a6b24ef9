#pragma once

#include <optional>
#include <string>

// Where a web endpoint lives: scheme, host and port, without a path.
struct BaseAddress {
    std::string scheme;  // "http" or "https"
    std::string host;    // a name, an IPv4 address or a bracketed IPv6 address
    int port = 0;        // 0 for the scheme's own port

    bool IsSecure() const { return scheme == "https"; }
    // "scheme://host[:port]", the start of every request's URL.
    std::string Origin() const;
    // The "Host" header: the host, with the port when it is not the scheme's own.
    std::string HostHeader() const;
};

// Reads "http://host", "https://host:port" and the like; a trailing "/" is allowed, nothing
// else after the authority. No value for anything else.
std::optional<BaseAddress> ParseBaseAddress(const std::string& text);
