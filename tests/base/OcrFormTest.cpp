/*
 * Tests the OCR request helpers: Base64 with the standard alphabet and padding, a request body
 * made of a fixed prefix plus the form-encoded Base64 of the picture bytes, and the stored form of
 * that credential-bearing prefix.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/OcrForm.h"

TEST(OcrFormTest, Base64IsTheStandardAlphabetWithPadding) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {std::string("\xfb\xff\xbf", 3), "+/+/"},
        {std::string(1, '\0'), "AA=="},
    };
    // Each pair is checked in both directions; Base64Decode reads as false on a character outside
    // the alphabet.
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    EXPECT_FALSE(Base64Decode("Zm9v!"));
}

TEST(OcrFormTest, TheBodyIsThePrefixThenTheFormEncodedBase64) {
    // "\xfb\xff" is "+/8=" in Base64.
    EXPECT_EQ(OcrRequestBody("access_token=t&image=", std::string("\xfb\xff", 2)),
              "access_token=t&image=%2b%2f8%3d");
    const std::string body = OcrRequestBody("image=", "Pictaro!");
    EXPECT_EQ(body, "image=UGljdGFybyE%3d");
}

TEST(OcrFormTest, TheCredentialIsStoredInvertedAndComesBackWhole) {
    const std::string prefix = "access_token=24.abc/def+ghi&language_type=CHN_ENG&image=";
    // The stored form must hide the plain prefix and differ from its plain Base64, yet decode back
    // exactly. Empty maps to empty, and text that is not Base64 decodes to nothing.
    const std::string stored = EncodeCredentialPrefix(prefix);
    EXPECT_EQ(stored.find("access_token"), std::string::npos);
    EXPECT_NE(stored, Base64Encode(prefix));
    EXPECT_EQ(DecodeCredentialPrefix(stored), prefix);
    EXPECT_EQ(EncodeCredentialPrefix(""), "");
    EXPECT_EQ(DecodeCredentialPrefix(""), "");
    EXPECT_FALSE(DecodeCredentialPrefix("not base64!"));
}
