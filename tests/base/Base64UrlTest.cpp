/*
 * Checks the unpadded URL-safe Base64 codec both ways: every length from 0 to 69 bytes
 * round-trips, and malformed text is refused.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/Base64Url.h"

TEST(Base64UrlTest, RoundTripsEveryLengthWithTheUrlAlphabetAndNoPadding) {
    std::string bytes;
    for (int length = 0; length < 70; ++length) {
        const std::string text = EncodeBase64Url(bytes);
        EXPECT_EQ(text.find_first_of("+/="), std::string::npos) << text;
        EXPECT_EQ(DecodeBase64Url(text), bytes) << text;
        // Byte values step by 37 from 0xfb and wrap in char, so both high and low bytes occur.
        bytes += static_cast<char>(0xfb + length * 37);
    }
    EXPECT_EQ(EncodeBase64Url("\xfb\xff"), "-_8");
}

TEST(Base64UrlTest, RefusesWhatNoUnpaddedUrlEncodingHas) {
    for (const char* text : {"-_8=", "+/8", "ab cd", "ab\ncd", "abcde", "a%2B", "ab.c"}) {
        EXPECT_EQ(DecodeBase64Url(text), std::nullopt) << text;
    }
}
