/*
 * Tests ReadOcrReply, which parses a JSON reply and appends the string "words" of each object in
 * the words_result array to the caller's list. Entries without string words are skipped. Anything
 * else makes it return false and leave the list as it was: a reply that is not such an object,
 * broken JSON, invalid UTF-8, nesting past kOcrReplyMaxDepth, or input past kOcrReplyMaxBytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/OcrReply.h"

namespace {

// Counting the enclosing object, Nested(d) nests d + 1 levels.
std::string Nested(int depth) {
    return "{\"words_result\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// Converting to UTF-8 std::string lets gtest compare and print the lines.
std::vector<std::string> Texts(const std::vector<wxString>& lines) {
    std::vector<std::string> texts;
    for (const wxString& line : lines) texts.emplace_back(line.utf8_str());
    return texts;
}

}  // namespace

TEST(OcrReplyTest, ReadsTheWordsOfEveryLineAndSkipsTheRest) {
    struct Case {
        const char* name;
        std::string reply;
        std::vector<std::string> lines;
    };
    // Brackets inside a string value must not count toward the depth limit.
    const Case cases[] = {
        {"three, the second without words",
         R"({"log_id":1,"words_result":[{"words":"第一行"},{"location":{}},{"words":"third"}]})",
         {"第一行", "third"}},
        {"words that are not strings",
         R"({"words_result":[{"words":12},{"words":null},{"words":["a"]},{"words":"ok"},3,"x"]})",
         {"ok"}},
        {"an empty list", R"({"words_result":[],"words_result_num":0})", {}},
        {"escapes", R"({"words_result":[{"words":"a\"b\\c \u6587"}]})", {"a\"b\\c 文"}},
        {"deep but within the limit", Nested(kOcrReplyMaxDepth - 1), {}},
        {"brackets inside strings do not count",
         R"({"words_result":[{"words":")" + std::string(100, '[') + R"("}]})",
         {std::string(100, '[')}},
    };
    for (const Case& c : cases) {
        std::vector<wxString> lines;
        EXPECT_TRUE(ReadOcrReply(c.reply, lines)) << c.name;
        EXPECT_EQ(Texts(lines), c.lines) << c.name;
    }
}

TEST(OcrReplyTest, AnythingElseIsNoReplyAndAddsNothing) {
    // kOcrReplyMaxBytes spaces after valid JSON push the reply past the size limit, though the
    // JSON itself is fine.
    const std::string padding(kOcrReplyMaxBytes, ' ');
    const std::pair<const char*, std::string> cases[] = {
        {"empty object", "{}"},
        {"plain text", "Service unavailable"},
        {"nothing", ""},
        {"an array", R"([{"words_result":[]}])"},
        {"a string", R"("words_result")"},
        {"words_result not a list", R"({"words_result":{"words":"a"}})"},
        {"cut in the middle", R"({"words_result":[{"words":"a"},{"wor)"},
        {"invalid UTF-8", "{\"words_result\":[{\"words\":\"\xff\xfe\"}]}"},
        {"too deep", Nested(kOcrReplyMaxDepth + 1)},
        {"absurdly deep", Nested(1000000)},
        {"larger than 4 MiB", R"({"words_result":[]})" + padding},
    };
    for (const auto& [name, reply] : cases) {
        // The list starts with one entry. Even the cut reply, whose first line was complete, must
        // leave exactly one, so a reply is accepted or refused whole.
        std::vector<wxString> lines{"kept"};
        EXPECT_FALSE(ReadOcrReply(reply, lines)) << name;
        EXPECT_EQ(lines.size(), 1u) << name;
    }
}
