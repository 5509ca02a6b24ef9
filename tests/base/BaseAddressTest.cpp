/*
 * Checks ParseBaseAddress on a table: valid text yields an origin and a Host header value, and
 * anything else yields an empty optional.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/BaseAddress.h"

TEST(BaseAddress, ReadsSchemeHostAndPort) {
    struct Case {
        const char* text;
        bool valid;
        const char* origin;
        const char* host;
    };
    // The scheme's default port (80 for http, 443 for https) is dropped from both outputs, and a
    // non-default one such as https on 80 is kept. Only a bare trailing slash may follow the
    // authority; paths, user info, queries, spaces, empty or out-of-range ports and other schemes
    // are refused.
    const Case cases[] = {
        {"https://service.pictaro.app", true, "https://service.pictaro.app", "service.pictaro.app"},
        {"https://service.pictaro.app/", true, "https://service.pictaro.app",
         "service.pictaro.app"},
        {"http://127.0.0.1:8080", true, "http://127.0.0.1:8080", "127.0.0.1:8080"},
        {"http://example.org:80", true, "http://example.org", "example.org"},
        {"https://example.org:443", true, "https://example.org", "example.org"},
        {"https://example.org:80", true, "https://example.org:80", "example.org:80"},
        {"http://[::1]:9000", true, "http://[::1]:9000", "[::1]:9000"},
        {"http://[::1]", true, "http://[::1]", "[::1]"},
        {"ftp://example.org", false, "", ""},
        {"example.org", false, "", ""},
        {"https://", false, "", ""},
        {"https://example.org:", false, "", ""},
        {"https://example.org:0", false, "", ""},
        {"https://example.org:65536", false, "", ""},
        {"https://example.org/api", false, "", ""},
        {"https://user@example.org", false, "", ""},
        {"https://example.org?x=1", false, "", ""},
        {"https://exa mple.org", false, "", ""},
    };
    for (const Case& c : cases) {
        const std::optional<BaseAddress> address = ParseBaseAddress(c.text);
        ASSERT_EQ(address.has_value(), c.valid) << c.text;
        // Refused cases carry an empty origin and host, which are never compared.
        if (!address) continue;
        EXPECT_EQ(address->Origin(), c.origin) << c.text;
        EXPECT_EQ(address->HostHeader(), c.host) << c.text;
    }
}
