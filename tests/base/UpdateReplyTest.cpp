/*
 * Checks how an update reply, given as a URL with a query, is read against the running version,
 * and when a new update check is due. Each reply string goes through ParseReplyFields into
 * ReplyFields, and ReadUpdateReply then compares its version with kOurs. The announcement is
 * marked newer only for a greater version, and WorthFetching holds only when a newer announcement
 * also has a link, a hash and a signature. IsUpdateCheckDue is tested apart from the reply, on
 * plain second counts.
 */
#include <gtest/gtest.h>

#include "base/UpdateReply.h"

namespace {

ReplyFields Reply(const char* text) {
    ReplyFields reply;
    ParseReplyFields(text, reply);
    return reply;
}

// The version every case is compared against. 1.2024.10.0 counts as newer because the parts
// compare as numbers: 10 > 2, although "10" sorts before "2" as text.
const VersionNumbers kOurs = ParseVersion("1.2024.2.6");

}  // namespace

TEST(UpdateReplyTest, ANewerVersionIsFetchedOnlyWithLinkDigestAndAReadableSignature) {
    struct Case {
        const char* reply;
        bool newer;
        bool fetch;
    };
    const Case cases[] = {
        {"http://h/?ret=0&version=1.2024.10.0&link=http://d/a.zip&hash=ab&sig=MEUC", true, true},
        {"http://h/?ret=0&version=1.2024.2.7&link=http://d/a.zip&hash=ab&sig=MEUC", true, true},
        {"http://h/?ret=0&version=1.2024.2.6&link=http://d/a.zip&hash=ab&sig=MEUC", false, false},
        {"http://h/?ret=0&version=1.2023.9.9&link=http://d/a.zip&hash=ab&sig=MEUC", false, false},
        {"http://h/?ret=0&link=http://d/a.zip&hash=ab&sig=MEUC", false, false},
        {"http://h/?ret=0&version=2.0.0.0&link=&hash=ab&sig=MEUC", true, false},
        {"http://h/?ret=0&version=2.0.0.0&link=http://d/a.zip&sig=MEUC", true, false},
        {"http://h/?ret=0&version=2.0.0.0&link=http://d/a.zip&hash=ab", true, false},
        // A "+" in the signature field arrives as a space: not a signature.
        {"http://h/?ret=0&version=2.0.0.0&link=http://d/a.zip&hash=ab&sig=ME+C", true, false},
    };
    // SCOPED_TRACE prints the reply text with any failure, so a failing row can be told apart from
    // the others.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        const UpdateAnnouncement announcement = ReadUpdateReply(Reply(c.reply), kOurs);
        EXPECT_EQ(announcement.newer, c.newer);
        EXPECT_EQ(announcement.WorthFetching(), c.fetch);
    }
    // Fields are kept as sent: the port in the link and the base64url characters '-' and '_' in
    // the signature come through unchanged.
    const UpdateAnnouncement full = ReadUpdateReply(
        Reply("http://h/?ret=0&version=2.0.0.0&link=https://d:8443/a.zip&hash=ab&sig=M-_C"), kOurs);
    EXPECT_EQ(full.link, "https://d:8443/a.zip");
    EXPECT_EQ(full.hash, "ab");
    EXPECT_EQ(full.sig, "M-_C");
}

// The first argument is the last check time: 0 means never checked. A check is due once 86400
// seconds have passed, so 86399 is not due and 86400 is. A last check an hour in the future also
// counts as due, so a clock that was set back does not stop checks.
TEST(UpdateReplyTest, ACheckIsDueOnceADayAndAfterAClockThatRanAhead) {
    const long now = 1'700'000'000;
    EXPECT_TRUE(IsUpdateCheckDue(0, now));
    EXPECT_FALSE(IsUpdateCheckDue(now - 3'600, now));
    EXPECT_FALSE(IsUpdateCheckDue(now - 86'399, now));
    EXPECT_TRUE(IsUpdateCheckDue(now - 86'400, now));
    EXPECT_TRUE(IsUpdateCheckDue(now - 90'000, now));
    EXPECT_TRUE(IsUpdateCheckDue(now + 3'600, now));
}
