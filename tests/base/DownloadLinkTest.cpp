/*
 * Checks ParseDownloadLink against a table of links. Each accepted link must split into an origin
 * (read through base.Origin()) and a request target made of path plus query. Every other link must
 * give no value.
 */
#include <gtest/gtest.h>

#include "base/DownloadLink.h"

namespace {

// origin and target are compared only when taken is true.
struct Case {
    const char* link;
    bool taken;
    const char* origin;  // scheme, host and port as requested
    const char* target;
};

// Worked splits: a bare host gets target "/", a lone query becomes "/?v=1", and a fragment is
// dropped. Refused: other schemes, an upper-case scheme, a missing "//", user info, an empty or
// out-of-range port, an empty host, spaces, line breaks, non-ASCII bytes and the empty string.
const Case kCases[] = {
    {"http://dl.host/files/Pictaro.zip", true, "http://dl.host", "/files/Pictaro.zip"},
    // The port is used, not made part of the path.
    {"http://dl.host:8080/files/Pictaro.zip", true, "http://dl.host:8080", "/files/Pictaro.zip"},
    {"https://127.0.0.1:4443/a.zip?v=2&k=x", true, "https://127.0.0.1:4443", "/a.zip?v=2&k=x"},
    {"https://dl.host", true, "https://dl.host", "/"},
    {"https://dl.host?v=1", true, "https://dl.host", "/?v=1"},
    {"http://dl.host/a.zip#part", true, "http://dl.host", "/a.zip"},
    {"ftp://dl.host/Pictaro.zip", false, "", ""},
    {"file:///tmp/Pictaro.zip", false, "", ""},
    {"dl.host/Pictaro.zip", false, "", ""},
    {"http//dl.host/Pictaro.zip", false, "", ""},
    {"HTTP://dl.host/Pictaro.zip", false, "", ""},
    {"http://user:pw@dl.host/Pictaro.zip", false, "", ""},
    {"http://dl.host:99999/Pictaro.zip", false, "", ""},
    {"http://dl.host:/Pictaro.zip", false, "", ""},
    {"http:///Pictaro.zip", false, "", ""},
    {"http://dl.host/Pic taro.zip", false, "", ""},
    {"http://dl.host/a.zip\r\nX-Evil: 1", false, "", ""},
    {"http://dl.host/\xe4.zip", false, "", ""},
    {"", false, "", ""},
};

}  // namespace

TEST(DownloadLinkTest, TakesHttpAndHttpsLinksAsUrlsAndRefusesEverythingElse) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.link);
        const std::optional<DownloadLink> link = ParseDownloadLink(c.link);
        // ASSERT ends the whole test on a mismatch, because dereferencing an empty link below
        // would be invalid.
        ASSERT_EQ(link.has_value(), c.taken);
        if (!link) continue;
        EXPECT_EQ(link->base.Origin(), c.origin);
        EXPECT_EQ(link->target, c.target);
    }
}
