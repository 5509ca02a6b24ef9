/*
 * Checks the English message catalog against the sources and against the embedded translations.
 * The first test scans each .cpp and .h file under the listed source folders for literals passed
 * to _( and requires each one to appear as a msgid in resources/en.po. The second test loads the
 * catalog through the embedded loader and checks that two source texts come out in English.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <wx/intl.h>
#include <wx/translation.h>

#include "core/EmbeddedTranslationsLoader.h"
#include "tests/support/TestFolders.h"

namespace {

// Every C string literal that follows an opening text in the code, escapes left as written.
std::vector<std::string> LiteralsAfter(const std::string& code, const std::string& opening) {
    std::vector<std::string> found;
    // Searching again from at + 1 finds every occurrence of the opening, including any that
    // overlap the one just found.
    for (auto at = code.find(opening); at != std::string::npos; at = code.find(opening, at + 1)) {
        std::string text;
        std::size_t i = at + opening.size();
        for (; i < code.size() && code[i] != '"'; ++i) {
            // A backslash copies itself and the next character, so an escaped quote does not end
            // the literal: the source text _("a\"b") yields a\"b, written the way the .po file
            // writes it.
            if (code[i] == '\\' && i + 1 < code.size()) text += code[i++];
            text += code[i];
        }
        found.push_back(text);
    }
    return found;
}

// The msgids of the English catalog.
std::set<std::string> CatalogIds() {
    const std::string po = ReadWholeFile(PICTARO_SOURCE_DIR "/resources/en.po");
    const std::vector<std::string> ids = LiteralsAfter(po, "\nmsgid \"");
    // Duplicate msgids collapse into one entry of the set.
    return {ids.begin(), ids.end()};
}

}  // namespace

TEST(Catalog, EveryTranslatedLiteralHasAnEnglishEntry) {
    const std::set<std::string> ids = CatalogIds();
    int checked = 0;
    for (const char* folder : {"base", "platform", "core", "widgets", "capture", "editor",
                               "service", "ocr", "dialogs", "frame", "app"}) {
        const std::filesystem::path root = std::filesystem::path(PICTARO_SOURCE_DIR) / folder;
        // A folder that does not exist is skipped instead of failing the test.
        if (!std::filesystem::exists(root)) continue;
        for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
            if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
            const std::string code = ReadWholeFile(file.path().string());
            for (const std::string& text : LiteralsAfter(code, "_(\"")) {
                ++checked;
                // On a set, count is either 0 or 1, so this is a membership check that reports the
                // file and the text when the text is missing.
                EXPECT_EQ(ids.count(text), 1u) << file.path() << ": " << text;
            }
        }
    }
    // Keeps a scan that finds no literals at all from passing.
    EXPECT_GT(checked, 0);
}

TEST(Catalog, EmbeddedEnglishCatalogTranslates) {
    wxTranslations translations;
    translations.SetLoader(new EmbeddedTranslationsLoader);
    translations.SetLanguage(wxLANGUAGE_ENGLISH);
    // The msgids are written in Chinese, so Chinese is given as the catalog's source language and
    // English is the target. AddCatalog returns false when the loader supplies no catalog.
    ASSERT_TRUE(translations.AddCatalog("Pictaro", wxLANGUAGE_CHINESE));
    const wxString* file = translations.GetTranslatedString(wxString::FromUTF8("文件"), "Pictaro");
    // A null pointer means the text has no translation in the loaded catalogs.
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(*file, "File");
    const wxString* error = translations.GetTranslatedString(wxString::FromUTF8("错误"), "Pictaro");
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(*error, "Error");
}
