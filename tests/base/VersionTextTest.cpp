/*
 * Checks that ParseVersion reads up to four dot-separated numbers and that CompareVersions orders
 * them part by part. Missing parts become zero. Text that cannot give a valid number makes the
 * whole result all zeros. Characters outside ASCII must neither count as digits nor stop the
 * process.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "base/VersionText.h"

// A first part that is not a number yields all zeros. Text after the fourth number, like "
// Release", is ignored.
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
    // The program's own version constant must parse to the version used in the update tests.
    EXPECT_EQ(ParseVersion(kPictaroVersion), (VersionNumbers{1, 2024, 2, 6}));
}

TEST(VersionText, ComparesPartByPart) {
    EXPECT_LT(CompareVersions({1, 2024, 2, 6}, {1, 2024, 10, 0}), 0);
    EXPECT_GT(CompareVersions({2, 0, 0, 0}, {1, 9999, 9, 9}), 0);
    EXPECT_EQ(CompareVersions({1, 2, 3, 4}, {1, 2, 3, 4}), 0);
}

// A part above 2147483647 makes the whole version none, while 2147483647 itself fits. Spaces
// before a part are accepted. A minus sign and non-ASCII digits are rejected. Characters outside
// the Basic Multilingual Plane after two valid parts leave those parts intact.
TEST(VersionText, ReadsAsciiDigitsOnlyAndNumbersOutOfRangeAreNoVersion) {
    const VersionNumbers none{0, 0, 0, 0};
    struct Case {
        wxString text;
        VersionNumbers expected;
    };
    const Case cases[] = {
        {"4294967297.1.0.0", none},
        {"12345678901234567890", none},
        {"1.2.3.2147483648", none},
        {"2147483647.0.0.1", {2147483647, 0, 0, 1}},
        {" 3. 4", {3, 4, 0, 0}},
        {"-1.2", none},
        {wxString::FromUTF8("\xD9\xA1.2"), none},  // Arabic-Indic one
        {wxString("1.2") + wxString(wxUniChar(0xE0041), 200), {1, 2, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseVersion(c.text), c.expected) << c.text.utf8_string();
}

// Every tag character from U+E0000 to U+E007F, 40 of each, follows "2.0.". In the C locale these
// must not end the process. The locale is saved first and put back before the check, so later
// tests run in the usual locale.
TEST(VersionText, TagCharactersDoNotEndTheProcessInTheCLocale) {
    const std::string saved = setlocale(LC_ALL, nullptr);
    setlocale(LC_ALL, "C");
    wxString text = "2.0.";
    for (wxUniChar tag = 0xE0000; tag.GetValue() <= 0xE007F; tag = tag.GetValue() + 1) {
        text += wxString(tag, 40);
    }
    const VersionNumbers parsed = ParseVersion(text);
    setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(parsed, (VersionNumbers{2, 0, 0, 0}));
}
