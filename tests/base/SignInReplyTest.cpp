/*
 * Tests ReadSignInReply on replies parsed by ParseReplyFields. It returns the name and the
 * bonusPoint count, where a missing name reads as empty and a missing or empty count as zero. It
 * returns nothing when the count is not a plain decimal integer that fits in 32 bits.
 */
#include <gtest/gtest.h>

#include "base/SignInReply.h"

namespace {

// The result of ParseReplyFields is ignored, since every reply used here is a URL.
ReplyFields Reply(const char* url) {
    ReplyFields reply;
    ParseReplyFields(wxString::FromUTF8(url), reply);
    return reply;
}

}  // namespace

TEST(SignInReply, ReadsTheNameAndTheWholePoints) {
    const struct {
        const char* reply;
        const char* name;
        long points;
    } cases[] = {
        {"http://h/?ret=0&name=A%20B&bonusPoint=250", "A B", 250},
        {"http://h/?ret=0&bonusPoint=-3", "", -3},
        {"http://h/?ret=0&name=x", "x", 0},
        {"http://h/?ret=0&name=x&bonusPoint=", "x", 0},
        {"http://h/?ret=0&bonusPoint=2147483647", "", 2147483647},
        {"http://h/?ret=0&name=%E5%BC%A0&bonusPoint=007", "张", 7},
    };
    for (const auto& c : cases) {
        const std::optional<SignInReply> read = ReadSignInReply(Reply(c.reply));
        ASSERT_TRUE(read) << c.reply;
        EXPECT_EQ(read->name, wxString::FromUTF8(c.name)) << c.reply;
        EXPECT_EQ(read->points, c.points) << c.reply;
    }
}

TEST(SignInReply, PointsThatAreNotAWholeNumberMakeTheReplyUnreadable) {
    // Refused: trailing letters, a plus sign, a leading space (%20 decodes to one), a fraction,
    // and 2147483648 and -2147483649, one past each end of the 32-bit range.
    for (const char* reply :
         {"http://h/?ret=0&bonusPoint=12abc", "http://h/?ret=0&bonusPoint=abc",
          "http://h/?ret=0&bonusPoint=+5", "http://h/?ret=0&bonusPoint=%205",
          "http://h/?ret=0&bonusPoint=1.5", "http://h/?ret=0&bonusPoint=2147483648",
          "http://h/?ret=0&bonusPoint=-2147483649"}) {
        EXPECT_FALSE(ReadSignInReply(Reply(reply))) << reply;
    }
}
