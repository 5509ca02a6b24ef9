#include "base/UpdateReply.h"

#include <string>

#include "base/Base64Url.h"

namespace {

constexpr long kSecondsBetweenChecks = 24 * 60 * 60;

}  // namespace

bool UpdateAnnouncement::WorthFetching() const {
    return newer && !link.empty() && !hash.empty() && !sig.empty() &&
           DecodeBase64Url(std::string(sig.utf8_str())).has_value();
}

UpdateAnnouncement ReadUpdateReply(const ReplyFields& reply, const VersionNumbers& ourVersion) {
    UpdateAnnouncement announcement;
    announcement.link = reply.Value("link");
    announcement.hash = reply.Value("hash");
    announcement.sig = reply.Value("sig");
    announcement.newer = CompareVersions(ourVersion, ParseVersion(reply.Value("version"))) < 0;
    return announcement;
}

bool IsUpdateCheckDue(long lastCheck, long now) {
    // A time still to come was written under a wrong clock; waiting for it could take years.
    return lastCheck <= 0 || lastCheck > now || now - lastCheck >= kSecondsBetweenChecks;
}
