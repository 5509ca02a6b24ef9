/*
 * Checks the form codec and the text scrambler built on it. FormEncode keeps letters, digits and
 * -._~, turns a space into + and writes any other byte as lower-case %xx. FormDecode takes either
 * case and drops broken escapes. ScrambleText and UnscrambleText must round-trip any text, and
 * UnscrambleText refuses bytes that do not form valid UTF-8.
 */
#include <gtest/gtest.h>

#include "base/FormCodec.h"

TEST(FormCodec, EncodesAndDecodesByTheTable) {
    struct Case {
        std::string plain;
        std::string encoded;
    };
    const Case cases[] = {
        {"a b&c~", "a+b%26c~"},
        {"\xE4", "%e4"},
        {"AZaz09-._~", "AZaz09-._~"},
        {std::string("\0/", 2), "%00%2f"},
        {"", ""},
    };
    // Each case runs both ways, so the encoded form shown is the only one FormEncode may produce.
    for (const Case& c : cases) {
        EXPECT_EQ(FormEncode(c.plain), c.encoded);
        EXPECT_EQ(FormDecode(c.encoded), c.plain) << c.encoded;
    }
}

TEST(FormCodec, DecodesLooseInput) {
    EXPECT_EQ(FormDecode("%4"), "4");  // a '%' without two characters is dropped
    EXPECT_EQ(FormDecode("a%"), "a");
    EXPECT_EQ(FormDecode("%41%62"), "Ab");
    // Hex digits decode in either case; + becomes a space.
    EXPECT_EQ(FormDecode("%4A%4a"), "JJ");
    EXPECT_EQ(FormDecode("1+1"), "1 1");
}

TEST(FormCodec, ScramblerRoundTripsAndHidesTheText) {
    for (const wxString& text : {wxString("p@ss word~"), wxString::FromUTF8("密码 ~ñ"), wxString()}) {
        const wxString scrambled = ScrambleText(text);
        EXPECT_EQ(UnscrambleText(scrambled), text);
        if (!text.empty()) {
            EXPECT_NE(scrambled, text);
        }
    }
    // The shift is visible: each letter of the result is three places before the scrambled one.
    EXPECT_EQ(UnscrambleText("Slfwdur"), "Pictaro");
}

TEST(FormCodec, ScramblerWorksOnBytesAndRefusesWhatIsNotUtf8) {
    // What UnscrambleText reads for form-encoded bytes: every byte shifted by 3.
    const auto scrambled = [](const std::string& encoded) {
        std::string shifted = encoded;
        for (char& c : shifted) c = char(c + 3);
        return wxString::From8BitData(shifted.data(), shifted.size());
    };
    // None of these byte sequences is valid UTF-8, so each must unscramble to empty text.
    for (const char* invalid :
         {"%f4%b8%96%87", "%f4%90%80%80", "%c0%80", "%ed%a0%80", "%e4%b8", "%80", "%ff"}) {
        EXPECT_TRUE(UnscrambleText(scrambled(invalid)).empty()) << invalid;
    }
    // The largest code point, U+10FFFF, is still accepted.
    EXPECT_EQ(UnscrambleText(scrambled("%f4%8f%bf%bf")), wxString(wxUniChar(0x10FFFF)));
    // Scrambled text is read as bytes, so a character beyond one byte, 0x100 here, gives empty
    // text.
    EXPECT_TRUE(UnscrambleText(wxString(wxUniChar(0x100))).empty());

    // The ASSERT confirms that wxString kept all three characters, so the round trip really
    // carries a NUL.
    const wxString withNul = wxString("a") + wxUniChar(0) + "b";
    ASSERT_EQ(withNul.length(), 3u);
    EXPECT_EQ(UnscrambleText(ScrambleText(withNul)), withNul);
    // 0x110000 lies beyond Unicode and 0xD800 is a lone surrogate; neither can be encoded, so
    // ScrambleText gives empty text.
    for (wxUniChar notACharacter : {wxUniChar(0x110000), wxUniChar(0xD800)}) {
        EXPECT_TRUE(ScrambleText(wxString("x") + notACharacter).empty())
            << notACharacter.GetValue();
    }
}
