#include "base/VersionText.h"

#include <cstdio>

const char kPictaroVersion[] = PICTARO_VERSION;

VersionNumbers ParseVersion(const wxString& text) {
    VersionNumbers parts{0, 0, 0, 0};
    std::sscanf(text.mb_str(), "%d.%d.%d.%d", &parts[0], &parts[1], &parts[2], &parts[3]);
    return parts;
}

int CompareVersions(const VersionNumbers& a, const VersionNumbers& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}
