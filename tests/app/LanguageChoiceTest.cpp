/*
 * Checks which locale names keep the Chinese texts: bare zh and its underscore regions do,
 * hyphenated script tags and other languages do not.
 */
#include <gtest/gtest.h>

#include "app/LanguageChoice.h"

TEST(LanguageChoice, OnlyChineseRegionsKeepTheTextsAsWritten) {
    for (const char* chinese : {"zh", "zh_CN", "zh_TW", "zh_HK", "zh_MO", "zh_SG"}) {
        EXPECT_TRUE(ShowsChineseTexts(chinese)) << chinese;
    }
    for (const char* other : {"en", "en_US", "de_DE", "zh-Hans", "zh-Hant", "", "ja_JP"}) {
        EXPECT_FALSE(ShowsChineseTexts(other)) << other;
    }
}
