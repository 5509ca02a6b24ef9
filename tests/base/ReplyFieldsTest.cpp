/*
 * Tests ParseReplyFields, which decides whether a reply text is a URL and fills the fields map
 * from its query. The map is cleared of what it held before, and hasFields tells whether any pair
 * was stored. A second test ties the URL decision to what wxURL accepts. A third shows Has and
 * Value on a missing key.
 */
#include <gtest/gtest.h>
#include <wx/url.h>

#include <map>
#include <string>

#include "base/ReplyFields.h"

namespace {

using Pairs = std::map<std::string, std::string>;

// UTF-8 std::string pairs let gtest compare and print the maps.
Pairs PairsOf(const ReplyFields& reply) {
    Pairs pairs;
    for (const auto& [key, value] : reply.fields) {
        pairs[std::string(key.utf8_str())] = std::string(value.utf8_str());
    }
    return pairs;
}

struct Case {
    const char* reply;
    bool isUrl;
    Pairs fields;
};

// Rules from the table: escapes are decoded before the query is split, so %26 and %3D act as & and
// =. Only the first = splits a pair, as in b=x=y. A part without = is dropped, while an empty key
// is kept. A later duplicate key wins, the fragment is cut off, and keys keep their case. If any
// decoded value is not valid UTF-8, no pair is kept at all.
const Case kCases[] = {
    {"http://any.host/path?ret=0&name=A%20B+C", true, {{"ret", "0"}, {"name", "A B C"}}},
    {"ret=0", false, {}},
    {"https://any.host/?ret=0", false, {}},
    {"HTTP://any.host/?ret=0", false, {}},
    {"mailto:a@b?ret=0", false, {}},
    {"http:any.host?ret=0", false, {}},
    {"http://?ret=0", false, {}},
    {"http://any.host/path", true, {}},
    {"http://any.host/path?", true, {}},
    {"http://any.host?ret=1&ret=0", true, {{"ret", "0"}}},
    {"http://any.host?x=a%26b%3Dc", true, {{"x", "a"}, {"b", "c"}}},
    {"http://any.host?=v", true, {{"", "v"}}},
    {"http://any.host?word", true, {}},
    {"http://any.host?&&a=1&&b=x=y&", true, {{"a", "1"}, {"b", "x=y"}}},
    {"http://any.host?a=1#ret=0", true, {{"a", "1"}}},
    {"ftp://any.host?ret=0", true, {{"ret", "0"}}},
    {"file:?ret=0", true, {{"ret", "0"}}},
    // A lone or malformed escape reaches the decoder escaped once more, so it stays as written.
    {"http://any.host?a=%zz%&b= c", true, {{"a", "%zz%"}, {"b", " c"}}},
    {"http://any.host?name=%E5%BC%A0%E4%B8%89", true, {{"name", "张三"}}},
    {"http://any.host?name=%ff%fe&ret=0", true, {}},
    {"http://any.host?Ret=0", true, {{"Ret", "0"}}},
};

}  // namespace

TEST(ReplyFields, ParsesTheQueryOfAUrlReply) {
    for (const Case& c : kCases) {
        ReplyFields reply;
        // The stale entry shows that the map is replaced, even when the reply is not a URL.
        reply.fields["stale"] = "x";
        EXPECT_EQ(ParseReplyFields(wxString::FromUTF8(c.reply), reply), c.isUrl) << c.reply;
        EXPECT_EQ(PairsOf(reply), c.fields) << c.reply;
        EXPECT_EQ(reply.hasFields, !c.fields.empty()) << c.reply;
    }
}

// Apart from the empty host, what is a URL must be what the toolkit's URL class accepts.
TEST(ReplyFields, AcceptsWhatTheToolkitsUrlClassAccepts) {
    for (const Case& c : kCases) {
        if (std::string(c.reply) == "http://?ret=0") continue;
        wxURL url;
        // Assigning a string makes wxURL parse it; GetError then tells whether it was taken.
        url = wxString::FromUTF8(c.reply);
        ReplyFields reply;
        EXPECT_EQ(ParseReplyFields(wxString::FromUTF8(c.reply), reply),
                  url.GetError() == wxURL_NOERR)
            << c.reply;
    }
}

TEST(ReplyFields, MissingKeyReadsAsEmptyWithoutBeingAdded) {
    ReplyFields reply;
    // name= gives a present key with an empty value. bonusPoint is absent, and reading it must not
    // insert it, so the map keeps only ret and name.
    ASSERT_TRUE(ParseReplyFields("http://any.host?ret=0&name=", reply));
    EXPECT_TRUE(reply.Has("name"));
    EXPECT_EQ(reply.Value("name"), "");
    EXPECT_FALSE(reply.Has("bonusPoint"));
    EXPECT_EQ(reply.Value("bonusPoint"), "");
    EXPECT_EQ(reply.fields.size(), 2u);
}
