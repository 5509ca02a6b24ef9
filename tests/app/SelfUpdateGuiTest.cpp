#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "core/SettingsStore.h"
#include "tests/support/GuiWait.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TestWebServer.h"
#include "tests/support/UpdateFixtures.h"
#include "tests/support/X11Windows.h"

namespace {

namespace fs = std::filesystem;

const char kTitle[] = "Pictaro";
const char kCheckPath[] = "/api/version/latest";
const char kArchivePath[] = "/files/Pictaro.zip";
constexpr int kStartTimeoutMs = 30000;
// The check comes three seconds after the window; the download follows.
constexpr int kUpdateTimeoutMs = 40000;

// The real program in a program folder of its own, on an account of its own, with the update
// host on 127.0.0.1 over HTTPS. Its builds are signed with the key the test build trusts.
class SelfUpdateTest : public testing::Test {
protected:
    TestWebServer server;
    std::string root;
    std::string programFolder;
    std::string executable;
    std::string markers;
    std::string originalBytes;

    void SetUp() override {
        ASSERT_TRUE(server.Started());
        if (BuildSigningKey().empty()) GTEST_SKIP() << "the build was given no update key";
        MakeFolders(Base());
    }
    void TearDown() override { fs::remove_all(root); }

    virtual std::string Base() const {
        const char* base = std::getenv("TMPDIR");
        return base && *base ? base : "/tmp";
    }
    void MakeFolders(const std::string& base) {
        std::string pattern = base + "/pictaro-update-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        programFolder = root + "/program";
        executable = programFolder + "/Pictaro";
        markers = root + "/markers";
        for (const std::string& folder :
             {programFolder, markers, root + "/home", root + "/config", root + "/runtime"}) {
            fs::create_directory(folder);
        }
        fs::permissions(root + "/runtime", fs::perms::owner_all);
        fs::copy_file(PICTARO_EXECUTABLE, executable);
        originalBytes = ReadWholeFile(executable);
    }

    virtual std::string UpdateHost() const { return server.HttpsAddress(); }
    virtual EnvChanges Account() const {
        return {{"HOME", root + "/home"},
                {"XDG_CONFIG_HOME", root + "/config"},
                {"XDG_RUNTIME_DIR", root + "/runtime"},
                {"PICTARO_UPDATE_URL", UpdateHost()},
                {"PICTARO_CA_FILE", server.CaFile()}};
    }
    virtual std::vector<std::string> Command() const { return {executable}; }

    std::string Downloaded() const { return root + "/config/Pictaro/Download/Pictaro"; }
    std::string OldExecutable() const { return programFolder + "/.Pictaro.old"; }
    std::string Log() const { return ReadWholeFile(root + "/config/Pictaro/Pictaro.log"); }
    SettingsStore Store() const { return SettingsStore(root + "/config/Pictaro.conf"); }
    bool Marked(const char* marker) const { return fs::exists(markers + "/" + marker); }

    // The update host announces a newer build; `build` is what the archive holds. The digest
    // is that of `build`, the signature that of `signedBytes` (the build itself by default).
    void Announce(const std::string& build, const std::string& signedBytes = "") {
        const std::string file = root + "/signed";
        WriteWholeFile(file, signedBytes.empty() ? build : signedBytes);
        const std::string link = UpdateHost() + kArchivePath;
        server.SetRoute(kCheckPath, {200, UpdateCheckReply("9.9.9.9", link, Md5Of(build),
                                                           SignFile(file, BuildSigningKey()))});
        server.SetRoute(kArchivePath, {200, MakeZip({{"Pictaro", build}})});
    }

    // Starts the program and waits for its window, then for `until`, and closes it.
    void RunUntil(const std::function<bool()>& until) {
        BackgroundProcess pictaro(Command(), Account());
        const unsigned long window = WaitForWindow(kTitle, kStartTimeoutMs);
        ASSERT_NE(window, 0u) << "the program did not start normally\n" << Log();
        EXPECT_TRUE(WaitFor(until, kUpdateTimeoutMs)) << Log();
        ASSERT_TRUE(RequestClose(window));
        EXPECT_EQ(pictaro.Wait(kStartTimeoutMs), 0);
    }
    // The first start: the check, the download and the extraction.
    void StartAndDownload() {
        RunUntil([this] {
            return fs::exists(Downloaded()) && Store().ReadLong("lastUpdateTime", 0) > 0;
        });
    }
    // A start after which the program runs normally.
    void StartNormally(const std::function<bool()>& until = [] { return true; }) {
        RunUntil(until);
        EXPECT_EQ(ReadWholeFile(executable), originalBytes);
        EXPECT_FALSE(fs::exists(OldExecutable()));
        EXPECT_FALSE(Marked("started"));
    }
};

fs::perms ModeOf(const std::string& path) {
    return fs::status(path).permissions();
}

}  // namespace

TEST_F(SelfUpdateTest, DownloadsThenInstallsAndStartsTheNewBuildThenRemovesTheOldOne) {
    const std::string build = StandInProgram("9.9.9.9", markers);
    Announce(build);
    StartAndDownload();
    const std::vector<RecordedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, kCheckPath);
    EXPECT_EQ(requests[0].body.rfind("app_version=1.2024.2.6&name=&client_name=", 0), 0u)
        << requests[0].body;
    EXPECT_NE(requests[0].body.find("&bonus_point=100&client_os_desc="), std::string::npos);
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].target, kArchivePath);
    EXPECT_EQ(ReadWholeFile(Downloaded()), build);

    // The second start installs the build and hands over to it without a window of its own.
    BackgroundProcess second({executable}, Account());
    EXPECT_NE(second.Wait(kStartTimeoutMs), -1);
    EXPECT_TRUE(WaitFor([this] { return Marked("started"); }, kStartTimeoutMs)) << Log();
    EXPECT_EQ(ReadWholeFile(executable), build);
    EXPECT_EQ(ModeOf(executable), fs::perms(0755));
    EXPECT_EQ(ReadWholeFile(OldExecutable()), originalBytes);
    EXPECT_FALSE(WindowExists(kTitle));

    // A later start of a real program in that folder removes the old executable. (The new
    // build deletes the downloaded copy of itself at its first start: see the next test.)
    fs::copy_file(PICTARO_EXECUTABLE, executable, fs::copy_options::overwrite_existing);
    fs::remove(Downloaded());
    RunUntil([this] { return !fs::exists(OldExecutable()); });
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(SelfUpdateTest, TheSameVersionIsDeletedAndTheProgramStartsNormally) {
    Announce(StandInProgram("1.2024.2.6", markers));
    StartAndDownload();
    StartNormally([this] { return !fs::exists(Downloaded()); });
    EXPECT_NE(Log().find("Delete exe:1"), std::string::npos) << Log();
    EXPECT_TRUE(Marked("asked-version"));
}

TEST_F(SelfUpdateTest, ABuildChangedAfterSigningIsNeverRun) {
    const std::string build = StandInProgram("9.9.9.9", markers);
    std::string changed = build;
    changed[changed.find("9.9.9.9")] = '8';
    // The digest announced is the changed file's: only the signature can tell.
    Announce(changed, build);
    StartAndDownload();
    StartNormally([this] { return !fs::exists(Downloaded()); });
    EXPECT_NE(Log().find("signature is not the update key's"), std::string::npos) << Log();
    EXPECT_FALSE(Marked("asked-version"));
}

namespace {

constexpr uid_t kNobody = 65534;

// The same as a user without rights to the folders root owns: as root every folder is
// writable, whatever its mode says. Plain HTTP; the worker's tests cover both schemes.
class UnprivilegedSelfUpdateTest : public SelfUpdateTest {
protected:
    // Somewhere that user can reach; the test server's CA file is not.
    std::string Base() const override { return "/tmp"; }
    std::string UpdateHost() const override { return server.HttpAddress(); }
    std::vector<std::string> Command() const override {
        return {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--", executable};
    }
    void SetUp() override {
        SelfUpdateTest::SetUp();
        if (IsSkipped()) return;
        fs::permissions(root, fs::perms(0755));
        for (const char* folder : {"/home", "/config", "/runtime", "/markers"}) {
            ASSERT_EQ(chown((root + folder).c_str(), kNobody, kNobody), 0);
        }
        fs::permissions(markers, fs::perms(0777));
    }
    EnvChanges Account() const override {
        EnvChanges env = SelfUpdateTest::Account();
        env["DBUS_SESSION_BUS_ADDRESS"] = std::nullopt;  // root's session bus is not theirs
        return env;
    }
    void GiveProgramFolder() {
        ASSERT_EQ(chown(programFolder.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(chown(executable.c_str(), kNobody, kNobody), 0);
    }
};

}  // namespace

TEST_F(UnprivilegedSelfUpdateTest, AProgramFolderTheUserCannotWriteIsNeverUpdated) {
    Announce(StandInProgram("9.9.9.9", markers));
    StartNormally([this] { return Log().find("is not writable") != std::string::npos; });
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(fs::exists(Downloaded()));
}

TEST_F(UnprivilegedSelfUpdateTest, ADownloadFolderTheUserCannotWriteGetsNothing) {
    GiveProgramFolder();
    fs::create_directories(root + "/config/Pictaro/Download");
    ASSERT_EQ(chown((root + "/config/Pictaro").c_str(), kNobody, kNobody), 0);
    Announce(StandInProgram("9.9.9.9", markers));
    StartNormally([this] { return Log().find("could not be downloaded") != std::string::npos; });
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].path, kCheckPath);
    EXPECT_TRUE(fs::is_empty(root + "/config/Pictaro/Download"));
    StartNormally();
}
