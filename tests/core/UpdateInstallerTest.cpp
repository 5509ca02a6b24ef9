/*
 * Runs UpdateInstaller::UpdateItself on a downloaded build whose digest and signature have been
 * recorded in the settings, and checks whether it replaces the running executable and starts it.
 * The fixture signs builds with a key pair made for each test. It gives the installer a start
 * callback that counts calls and returns startSucceeds. UpdateItself returning false means a new
 * copy was started and this one should stop; true means the program carries on. The cases cover a
 * newer signed build, same and older versions, each kind of mismatched signature or digest, a
 * missing key or switched-off updating, and a failed start.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/filefn.h>

#include "core/UpdateInstaller.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UpdateFixtures.h"

namespace {

// A downloaded build that the test signs (or not) as the update host would have announced it.
class UpdateInstallerTest : public testing::Test {
protected:
    UpdateAccount account;
    Settings& settings = account.settings;
    const UpdateFiles& files = account.files;
    // MakeKeyPair creates the pair in the account's folder, and PublicKeyOf gives the file from
    // which the policy's public key is read.
    std::string key = MakeKeyPair(account.root.Path());
    int starts = 0;
    bool startSucceeds = true;

    std::string Downloaded() const { return UpdateAccount::Utf8(files.downloadedProgram); }
    std::string Running() const { return UpdateAccount::Utf8(files.runningProgram); }

    // The downloaded build as the worker leaves it, with the digest and signature announced.
    void Download(const std::string& version, const std::string& signingKey) {
        const std::string bytes = StandInProgram(version, account.markers);
        WriteWholeFile(Downloaded(), bytes);
        // The digest and the signature go into the settings together, as the worker records them
        // after a download.
        settings.WriteAnnouncedBuild(Md5Of(bytes), SignFile(Downloaded(), signingKey));
    }

    bool UpdateItself(const std::string& publicKey) {
        UpdateInstaller installer(settings, files,
                                  SelfUpdatePolicy(true, publicKey, files.programFolder), [this] {
                                      // Counts starts of the new program; the return value tells
                                      // the installer whether the start worked.
                                      ++starts;
                                      return startSucceeds;
                                  });
        return installer.UpdateItself();
    }
    bool UpdateItself() { return UpdateItself(ReadWholeFile(PublicKeyOf(key))); }

    bool Marked(const char* marker) const { return account.Marked(marker); }
    void ExpectUntouched() const {
        EXPECT_EQ(ReadWholeFile(Running()), kRunningBuildBytes);
        EXPECT_FALSE(wxFileExists(files.oldProgram));
        EXPECT_EQ(starts, 0);
        EXPECT_FALSE(Marked("started"));
    }
};

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    // Keeps only the permission bits; if stat fails, the zeroed struct gives 0.
    return info.st_mode & 07777;
}

}  // namespace

TEST_F(UpdateInstallerTest, ANewerSignedBuildTakesTheRunningExecutablesPlaceAndIsStarted) {
    Download("9.9.9.9", key);
    const std::string newBytes = ReadWholeFile(Downloaded());
    // False means the new copy was started, so this one is expected to stop.
    EXPECT_FALSE(UpdateItself());
    EXPECT_EQ(starts, 1);
    // The installer ran the downloaded file to ask its version before installing it.
    EXPECT_TRUE(Marked("asked-version"));
    EXPECT_EQ(ReadWholeFile(Running()), newBytes);
    EXPECT_EQ(ModeOf(Running()), 0755u);
    EXPECT_EQ(ReadWholeFile(std::string(files.oldProgram.utf8_str())), kRunningBuildBytes);
    EXPECT_FALSE(wxFileExists(files.helpAnimation));
    EXPECT_FALSE(wxFileExists(files.programFolder + "/.Pictaro.new"));

    // The next start of a program from that folder removes the moved executable.
    DeleteOldExecutable(files);
    EXPECT_FALSE(wxFileExists(files.oldProgram));
}

TEST_F(UpdateInstallerTest, TheSameVersionIsDeletedAndAnOlderOneLeft) {
    Download("1.2024.2.6", key);
    {
        LogCapture log;
        EXPECT_TRUE(UpdateItself());
        EXPECT_EQ(log.Messages(wxLOG_Info), std::vector<wxString>{"Delete exe:1"});
    }
    EXPECT_FALSE(wxFileExists(Downloaded()));
    ExpectUntouched();

    Download("1.2023.9.9", key);
    EXPECT_TRUE(UpdateItself());
    // An older build is neither installed nor deleted.
    EXPECT_TRUE(wxFileExists(Downloaded()));
    ExpectUntouched();
}

TEST_F(UpdateInstallerTest, NothingThatFailsTheSignatureOrTheDigestIsEverRun) {
    ScopedTempDir otherFolder;
    const std::string otherKey = MakeKeyPair(otherFolder.Path());
    struct Case {
        const char* what;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"signed by another key", [&] { Download("9.9.9.9", otherKey); }},
        {"no signature",
         [&] {
             Download("9.9.9.9", key);
             settings.WriteAnnouncedBuild(settings.LatestExeMD5.Read(), "");
         }},
        {"a signature that is no Base64",
         [&] {
             Download("9.9.9.9", key);
             settings.WriteAnnouncedBuild(settings.LatestExeMD5.Read(), "a+b/c=");
         }},
        {"another build's signature",
         [&] {
             // The signature is taken from a different build and then paired with this build's
             // correct digest.
             Download("9.9.9.8", key);
             const wxString sig = settings.LatestExeSig.Read();
             Download("9.9.9.9", key);
             settings.WriteAnnouncedBuild(settings.LatestExeMD5.Read(), sig);
         }},
        {"a wrong digest",
         [&] {
             Download("9.9.9.9", key);
             settings.WriteAnnouncedBuild(Md5Of("another build"), settings.LatestExeSig.Read());
         }},
        // One byte changed after signing; the digest announced is the changed file's.
        {"changed after signing",
         [&] {
             Download("9.9.9.9", key);
             std::string bytes = ReadWholeFile(Downloaded());
             // Turns the first 9 of the version into 8, so the file no longer matches its
             // signature while the recomputed digest still matches.
             bytes[bytes.find("9.9.9.9")] = '8';
             WriteWholeFile(Downloaded(), bytes);
             settings.WriteAnnouncedBuild(Md5Of(bytes), settings.LatestExeSig.Read());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        LogCapture log;
        // Every case keeps the program running, logs the refusal and deletes the downloaded file
        // without ever running it.
        EXPECT_TRUE(UpdateItself());
        EXPECT_NE(log.Text().Find("is not installed and is deleted"), wxNOT_FOUND) << log.Text();
        EXPECT_FALSE(Marked("asked-version"));
        EXPECT_FALSE(wxFileExists(Downloaded()));
        ExpectUntouched();
    }
}

TEST_F(UpdateInstallerTest, ABuildWithoutKeyOrWithTheSwitchOffInstallsNothing) {
    Download("9.9.9.9", key);
    // Neither an empty public key nor AutoUpdate set off in memory installs anything, and the
    // downloaded file stays.
    EXPECT_TRUE(UpdateItself(""));
    settings.AutoUpdate.Set(false);
    EXPECT_TRUE(UpdateItself());
    EXPECT_FALSE(Marked("asked-version"));
    EXPECT_TRUE(wxFileExists(Downloaded()));
    ExpectUntouched();
}

TEST_F(UpdateInstallerTest, ANewBuildThatCannotBeStartedLeavesThisOneRunning) {
    Download("9.9.9.9", key);
    startSucceeds = false;
    EXPECT_TRUE(UpdateItself());
    EXPECT_EQ(starts, 1);
    // The running file already holds the new bytes, yet UpdateItself returns true so this copy
    // keeps running.
    EXPECT_EQ(ReadWholeFile(Running()), ReadWholeFile(Downloaded()));
}
