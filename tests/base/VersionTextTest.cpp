#include <gtest/gtest.h>

#include "base/VersionText.h"

TEST(VersionText, ParsesFourNumbersAndLeavesMissingPartsZero) {
    struct Case {
        const char* text;
        VersionNumbers expected;
    };
    const Case cases[] = {
        {"1.2024.2.6", {1, 2024, 2, 6}},
        {"1.2", {1, 2, 0, 0}},
        {"", {0, 0, 0, 0}},
        {"x.1", {0, 0, 0, 0}},
        {"2.0.1.7 Release", {2, 0, 1, 7}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseVersion(c.text), c.expected) << c.text;
    EXPECT_EQ(ParseVersion(kPictaroVersion), (VersionNumbers{1, 2024, 2, 6}));
}

TEST(VersionText, ComparesPartByPart) {
    EXPECT_LT(CompareVersions({1, 2024, 2, 6}, {1, 2024, 10, 0}), 0);
    EXPECT_GT(CompareVersions({2, 0, 0, 0}, {1, 9999, 9, 9}), 0);
    EXPECT_EQ(CompareVersions({1, 2, 3, 4}, {1, 2, 3, 4}), 0);
}
