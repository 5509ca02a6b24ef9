/*
 * Checks EnsureFolderBelow, which makes each missing level of a slash-separated path below a base
 * folder and reports whether it succeeded.
 */
#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "platform/FolderTree.h"
#include "tests/support/TestFolders.h"

TEST(FolderTree, CreatesEveryLevelAndAcceptsExistingOnes) {
    ScopedTempDir dir;
    const wxString base = dir.Path() + "/not/yet/there";
    // The base does not exist yet, so its parents are made as well, and repeating the call on
    // folders that already exist still succeeds.
    EXPECT_TRUE(EnsureFolderBelow(base, "PictaroExport/MultiForms"));
    EXPECT_TRUE(wxDirExists(base + "/PictaroExport/MultiForms"));
    EXPECT_TRUE(EnsureFolderBelow(base, "PictaroExport/MultiForms"));
    EXPECT_TRUE(EnsureFolderBelow(base, "Trailing/"));
    EXPECT_TRUE(wxDirExists(base + "/Trailing"));
    // A backslash is an ordinary character of a name here.
    EXPECT_TRUE(EnsureFolderBelow(base, "Back\\Slash"));
    EXPECT_TRUE(wxDirExists(base + "/Back\\Slash"));
}

TEST(FolderTree, RejectsEmptyLevels) {
    ScopedTempDir dir;
    // A leading slash or a doubled slash, even at the end, makes an empty level and is refused.
    for (const char* bad : {"/Leading", "Two//Slashes", "Twice//"}) {
        EXPECT_FALSE(EnsureFolderBelow(dir.Path(), bad)) << bad;
    }
}

TEST(FolderTree, ReportsAFolderThatCannotBeMade) {
    ScopedTempDir dir;
    WriteWholeFile(dir.Path() + "/file", "x");
    // A regular file in the way fails both as a level of the path and as the base.
    EXPECT_FALSE(EnsureFolderBelow(dir.Path(), "file/inner"));
    EXPECT_FALSE(EnsureFolderBelow(dir.Path() + "/file", "inner"));
}
