/*
 * Reads and rebuilds the origin of a web endpoint. ParseBaseAddress splits off the scheme, then an
 * optional port, then checks what remains as a host name or a bracketed IPv6 address. BaseAddress
 * joins the parts back, leaving out a port that equals the scheme's own.
 */
#include "base/BaseAddress.h"

#include <cctype>

namespace {

bool IsHostName(const std::string& host) {
    // 253 characters is the longest DNS name; only the characters and the first one are checked,
    // not the labels.
    if (host.empty() || host.size() > 253 || host.front() == '.' || host.front() == '-') {
        return false;
    }
    for (const char c : host) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
    }
    return true;
}

bool IsBracketedIpv6(const std::string& host) {
    // Four characters is the shortest bracketed form, "[::]".
    if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
    for (std::size_t i = 1; i + 1 < host.size(); ++i) {
        const char c = host[i];
        if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
    }
    return true;
}

std::optional<int> ParsePort(const std::string& digits) {
    // Six or more digits cannot be a port, and the length check keeps the sum small. Zero is
    // refused, so a port of 0 in BaseAddress only means none was written.
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    int port = 0;
    for (const char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        port = port * 10 + (c - '0');
    }
    if (port < 1 || port > 65535) return std::nullopt;
    return port;
}

int DefaultPort(const std::string& scheme) {
    return scheme == "https" ? 443 : 80;
}

}  // namespace

std::string BaseAddress::Origin() const {
    return scheme + "://" + HostHeader();
}

std::string BaseAddress::HostHeader() const {
    // With "https", port 443 gives the bare host and 8443 gives "host:8443"; any scheme other than
    // "https" counts 80 as its own.
    if (port == 0 || port == DefaultPort(scheme)) return host;
    return host + ":" + std::to_string(port);
}

std::optional<BaseAddress> ParseBaseAddress(const std::string& text) {
    BaseAddress address;
    const std::size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string::npos) return std::nullopt;
    address.scheme = text.substr(0, schemeEnd);
    if (address.scheme != "http" && address.scheme != "https") return std::nullopt;

    std::string authority = text.substr(schemeEnd + 3);
    if (!authority.empty() && authority.back() == '/') authority.pop_back();
    // The port follows the last colon outside an IPv6 address's brackets.
    const std::size_t colon = authority.rfind(':');
    // In "[::1]:8080" no "]" follows the last colon, so "8080" is the port. In "[::1]" a "]"
    // follows it, so there is no port.
    if (colon != std::string::npos && authority.find(']', colon) == std::string::npos) {
        const std::optional<int> port = ParsePort(authority.substr(colon + 1));
        if (!port) return std::nullopt;
        address.port = *port;
        authority.resize(colon);
    }
    if (!IsHostName(authority) && !IsBracketedIpv6(authority)) return std::nullopt;
    address.host = authority;
    return address;
}
