/*
 * Starts PictaroConfig against a fresh XDG_CONFIG_HOME for each test and inspects the settings
 * file, folders and secret store it leaves behind. The fixture points the configuration root at a
 * temporary folder, so Pictaro.conf and the Pictaro subfolder are made there. Keys() and direct
 * SettingsStore reads then check what Start wrote. The tests cover the first start's defaults, a
 * second start reading what is already stored, the crop rectangle's four keys, moving a scrambled
 * password out of the file, and failure when the folder cannot be made.
 */
#include <gtest/gtest.h>

#include <set>

#include <wx/filefn.h>

#include "base/FormCodec.h"
#include "core/PictaroConfig.h"
#include "tests/support/StoredKeys.h"
#include "tests/support/TestFolders.h"

namespace {

// Each test gets an account of its own: a fresh configuration folder and store.
class PictaroConfigTest : public testing::Test {
protected:
    ScopedTempDir home;
    // Declared after home, so it is built from home's path and destroyed before the folder is,
    // since members are destroyed in reverse order.
    ScopedEnv configHome{"XDG_CONFIG_HOME", (home.Path() + "/config").c_str()};

    wxString StorePath() const { return home.Path() + "/config/Pictaro.conf"; }

    std::set<wxString> Keys() const { return StoredKeys(SettingsStore(StorePath())); }
};

}  // namespace

TEST_F(PictaroConfigTest, FirstStartWritesExactlyTheDefaults) {
    PictaroConfig config;
    ASSERT_TRUE(config.Start());
    // Only these eight keys are written; settings such as UseClipboard and UseHotKey below keep
    // their defaults in memory without a stored entry.
    const std::set<wxString> expected = {"cropMode", "settingDefaultEditor", "hostName",
                                         "osDescription", "name", "randomName", "email",
                                         "bonusPoint"};
    EXPECT_EQ(Keys(), expected);
    SettingsStore store(StorePath());
    EXPECT_EQ(store.ReadLong("cropMode", -1), 0);
    EXPECT_EQ(store.ReadText("settingDefaultEditor"), "MSPaint");
    EXPECT_EQ(store.ReadLong("bonusPoint", -1), 100);
    EXPECT_TRUE(store.ReadText("randomName").StartsWith("User_2"));
    EXPECT_TRUE(config.GetSettings().UseClipboard.Read());
    EXPECT_FALSE(config.GetSettings().UseHotKey.Read());
    EXPECT_TRUE(wxDirExists(home.Path() + "/config/Pictaro/Download"));
    EXPECT_EQ(config.GetPaths().DownloadedProgramFile(),
              home.Path() + "/config/Pictaro/Download/Pictaro");
    EXPECT_TRUE(config.GetPaths().OcrFolder().EndsWith("/PictaroExport/OCR"));
}

TEST_F(PictaroConfigTest, SecondStartKeepsTheFirstStartsIdentity) {
    SettingsStore store(StorePath());
    wxString firstName;  // the first start makes the folder the store lives in
    {
        PictaroConfig first;
        ASSERT_TRUE(first.Start());
        firstName = first.GetSettings().RandomName.Read();
    }
    // These values are written straight to the file between the two starts, to show that Start
    // reads values already stored instead of rewriting them.
    store.Write("hostName", wxString("first-host"));
    store.Write("cropMode", 2L);
    store.Write("cropRectWidth", 300L);
    PictaroConfig second;
    ASSERT_TRUE(second.Start());
    const Settings& settings = second.GetSettings();
    EXPECT_EQ(settings.RandomName.Read(), firstName);
    EXPECT_EQ(settings.HostName.Read(), "first-host");
    EXPECT_EQ(settings.CropMode.Read(), 2);
    EXPECT_EQ(settings.CropRect.Read().width, 300);
}

TEST_F(PictaroConfigTest, SavesTheCropRectangle) {
    PictaroConfig config;
    ASSERT_TRUE(config.Start());
    ASSERT_TRUE(config.GetSettings().CropRect.Write({10, 20, 300, 200}));
    SettingsStore store(StorePath());
    EXPECT_EQ(store.ReadLong("cropRectX", -1), 10);
    EXPECT_EQ(store.ReadLong("cropRectY", -1), 20);
    EXPECT_EQ(store.ReadLong("cropRectWidth", -1), 300);
    EXPECT_EQ(store.ReadLong("cropRectHeight", -1), 200);
}

TEST_F(PictaroConfigTest, MovesAnOldPasswordIntoTheSecretStore) {
    // The Secret Service entry lives outside the temporary folder, so the test needs a session and
    // deletes the entry at its end.
    if (!SecretStore().IsOk(nullptr)) GTEST_SKIP() << "needs a Secret Service session";
    wxMkdir(home.Path() + "/config");
    SettingsStore(StorePath()).Write("ah01", ScrambleText("s3cret pass"));
    {
        PictaroConfig config;
        ASSERT_TRUE(config.Start());
        config.LoadPassword();
        EXPECT_EQ(config.Password(), "s3cret pass");
    }
    // Once the first configuration is gone, the old key has left the store and the plaintext
    // appears nowhere in the file.
    EXPECT_EQ(Keys().count("ah01"), 0u);
    EXPECT_EQ(ReadWholeFile(StorePath().ToStdString()).find("s3cret"), std::string::npos);

    PictaroConfig again;
    ASSERT_TRUE(again.Start());
    again.LoadPassword();
    EXPECT_EQ(again.Password(), "s3cret pass");
    wxString loaded;
    EXPECT_TRUE(again.LoadSecret("ah01", loaded));
    EXPECT_FALSE(again.LoadSecret("no-such-slot", loaded));
    SecretStore().Delete(again.SecretService("ah01"));
}

TEST_F(PictaroConfigTest, FailsWhenTheConfigurationFolderCannotBeMade) {
    // A plain file at the configuration path makes creating the folder fail.
    WriteWholeFile(home.Path() + "/config", "a file where the folder should be");
    PictaroConfig config;
    EXPECT_FALSE(config.Start());
}
