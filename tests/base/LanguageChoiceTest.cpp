/*
 * Checks the locale-code tests: ShowsChineseTexts takes zh alone or with an underscore region, and
 * IsEnglishLanguage takes en alone or with a region.
 */
#include <gtest/gtest.h>

#include "base/LanguageChoice.h"

TEST(LanguageChoice, OnlyChineseRegionsKeepTheTextsAsWritten) {
    for (const char* chinese : {"zh", "zh_CN", "zh_TW", "zh_HK", "zh_MO", "zh_SG"}) {
        EXPECT_TRUE(ShowsChineseTexts(chinese)) << chinese;
    }
    // Hyphenated script tags such as zh-Hans are not taken, and neither is the empty code.
    for (const char* other : {"en", "en_US", "de_DE", "zh-Hans", "zh-Hant", "", "ja_JP"}) {
        EXPECT_FALSE(ShowsChineseTexts(other)) << other;
    }
}

TEST(LanguageChoice, EnglishLanguagesAreRecognisedByTheirCode) {
    for (const char* english : {"en", "en_US", "en_GB", "en_IN"}) {
        EXPECT_TRUE(IsEnglishLanguage(english)) << english;
    }
    // "eng" shows the match is on the exact two-letter code before any underscore, not on a
    // prefix.
    for (const char* other : {"", "eng", "de_DE", "el_GR", "zh_CN"}) {
        EXPECT_FALSE(IsEnglishLanguage(other)) << other;
    }
}
