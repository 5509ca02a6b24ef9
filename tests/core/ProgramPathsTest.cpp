/*
 * Checks how ProgramPaths chooses the pictures folder from XDG_PICTURES_DIR and the user-dirs
 * file, and where the export folders go.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/ProgramPaths.h"
#include "tests/support/TestFolders.h"

TEST(ProgramPaths, PicturesFolderFollowsTheUsersSettingsOrFallsBackToPictures) {
    ScopedTempDir home;
    std::filesystem::create_directories(home.Path() + "/Bilder");
    ScopedEnv homeVariable("HOME", home.Path().c_str());
    // With both pointing at the temporary folder, $HOME in the user-dirs file expands there and
    // the file is looked up as home/user-dirs.dirs.
    ScopedEnv configVariable("XDG_CONFIG_HOME", home.Path().c_str());
    struct Case {
        const char* variable;   // XDG_PICTURES_DIR, or null
        std::string userDirs;   // the user-dirs file, or empty
        std::string expected;
    };
    // A path naming the home folder itself, whether from the file or the variable, falls back to
    // home/Pictures; any other value is taken as it stands, spaces included.
    const Case cases[] = {
        {nullptr, "", home.Path() + "/Pictures"},
        {nullptr, "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home.Path() + "/Bilder"},
        {nullptr, "XDG_PICTURES_DIR=\"$HOME/\"\n", home.Path() + "/Pictures"},  // the home itself
        {"/srv/shared pictures", "", "/srv/shared pictures"},
        {home.Path().c_str(), "", home.Path() + "/Pictures"},
    };
    for (const Case& c : cases) {
        // Removed before every case so that a previous case's file cannot decide this one.
        std::filesystem::remove(home.Path() + "/user-dirs.dirs");
        if (!c.userDirs.empty()) WriteWholeFile(home.Path() + "/user-dirs.dirs", c.userDirs);
        ScopedEnv pictures("XDG_PICTURES_DIR", c.variable);
        EXPECT_EQ(std::string(ProgramPaths::PicturesFolder().utf8_str()), c.expected)
            << (c.variable ? c.variable : "") << " " << c.userDirs;
    }
}

TEST(ProgramPaths, ExportsGoBelowTheExportBaseWhenThereIsOne) {
    ProgramPaths paths;
    paths.programFolder = "/opt/pictaro";
    EXPECT_EQ(paths.ExportFolder(), "/opt/pictaro/PictaroExport");
    paths.exportBase = "/home/u/Pictures";
    EXPECT_EQ(paths.ExportFolder(), "/home/u/Pictures/PictaroExport");
    EXPECT_EQ(paths.IconSetFolder(), "/home/u/Pictures/PictaroExport/MultiForms");
    EXPECT_EQ(paths.OcrFolder(), "/home/u/Pictures/PictaroExport/OCR");
}
