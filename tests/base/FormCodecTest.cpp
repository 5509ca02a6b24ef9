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
    for (const Case& c : cases) {
        EXPECT_EQ(FormEncode(c.plain), c.encoded);
        EXPECT_EQ(FormDecode(c.encoded), c.plain) << c.encoded;
    }
}

TEST(FormCodec, DecodesLooseInput) {
    EXPECT_EQ(FormDecode("%4"), "4");  // a '%' without two characters is dropped
    EXPECT_EQ(FormDecode("a%"), "a");
    EXPECT_EQ(FormDecode("%41%62"), "Ab");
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
    EXPECT_EQ(UnscrambleText("Slfwdur"), "Pictaro");
}
