#include "base/VersionText.h"

#include <climits>

const char kPictaroVersion[] = PICTARO_VERSION;

namespace {

bool IsAsciiDigit(wxUniChar c) {
    return c.GetValue() >= '0' && c.GetValue() <= '9';
}

// The white space that a number may follow, as the C library's number reading skips it.
bool IsAsciiSpace(wxUniChar c) {
    const auto value = c.GetValue();
    return value == ' ' || (value >= '\t' && value <= '\r');
}

}  // namespace

// Character by character, without a locale's narrow conversion: the text comes from outside (the
// update reply), and a conversion can fail or end the process on characters it cannot map.
VersionNumbers ParseVersion(const wxString& text) {
    VersionNumbers parts{0, 0, 0, 0};
    auto at = text.begin();
    const auto end = text.end();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            if (at == end || *at != '.') break;
            ++at;
        }
        while (at != end && IsAsciiSpace(*at)) ++at;
        if (at == end || !IsAsciiDigit(*at)) break;
        long long value = 0;
        for (; at != end && IsAsciiDigit(*at); ++at) {
            value = value * 10 + ((*at).GetValue() - '0');
            // A number that does not fit is not a version at all, rather than some other one.
            if (value > INT_MAX) return VersionNumbers{0, 0, 0, 0};
        }
        parts[i] = static_cast<int>(value);
    }
    return parts;
}

int CompareVersions(const VersionNumbers& a, const VersionNumbers& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}
