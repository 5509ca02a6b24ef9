/*
 * Runs the update worker against a local TestWebServer, then the next start's installation step,
 * and drives UpdateChecker as the main window does. UpdateWorkerTest runs once over HTTP and once
 * over HTTPS. The worker posts the version check; if a newer build is announced with a link,
 * digest and signature, it fetches the zip, extracts the program and records the check time. Each
 * bad reply or archive must leave the running program alone and let the next start run nothing.
 * UpdateCheckerTest checks the once-a-day limit, one worker at a time, Stop aborting a hanging
 * request, and that nothing is asked where self-update is not allowed.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filefn.h>

#include <chrono>
#include <optional>
#include <thread>

#include "base/FormCodec.h"
#include "core/ProgramPaths.h"
#include "core/UpdateChecker.h"
#include "core/UpdateInstaller.h"
#include "core/UpdateThread.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PendingEvents.h"
#include "tests/support/TestWebServer.h"
#include "tests/support/UpdateFixtures.h"

namespace {

const char kCheckPath[] = "/api/version/latest";
const char kArchivePath[] = "/files/Pictaro.zip";

// The worker against a real update host on 127.0.0.1, over plain HTTP and over HTTPS.
class UpdateWorkerTest : public testing::TestWithParam<bool> {
protected:
    TestWebServer server;
    std::optional<ScopedEnv> trust;
    ScopedTempDir keys;
    std::string key = MakeKeyPair(keys.Path());
    std::string markers;  // of the account the build was made for

    void SetUp() override {
        ASSERT_TRUE(server.Started());
        ASSERT_FALSE(ReadWholeFile(PublicKeyOf(key)).empty());
        // Only the HTTPS run needs the server's CA file; the optional keeps the variable set for
        // the fixture's lifetime.
        if (IsSecure()) trust.emplace("PICTARO_CA_FILE", server.CaFile().c_str());
    }
    bool IsSecure() const { return GetParam(); }
    std::string Address() const { return IsSecure() ? server.HttpsAddress() : server.HttpAddress(); }
    std::string Link() const { return Address() + kArchivePath; }

    UpdateSnapshot Snapshot(const UpdateAccount& account) const {
        UpdateSnapshot snapshot;
        snapshot.version = kPictaroVersion;
        snapshot.name = "Ann";
        // Holds & and =, which must be percent-encoded for the value to stay one form field.
        snapshot.hostName = "desk&top=1";
        snapshot.bonusPoint = 100;
        snapshot.osDescription = "Debian 12 + Linux";
        snapshot.updateHost = *ParseBaseAddress(Address());
        snapshot.files = account.files;
        return snapshot;
    }
    void RunWorker(UpdateAccount& account) {
        WebClient client;
        // Run() is called directly and has finished before the checks that follow.
        UpdateThread(client, account.settings, Snapshot(account)).Run();
    }
    SelfUpdatePolicy Policy(const UpdateAccount& account) const {
        return SelfUpdatePolicy(true, ReadWholeFile(PublicKeyOf(key)), account.files.programFolder);
    }
    // The next start's installation step; the number of copies it started.
    int NextStart(UpdateAccount& account, bool* goesOn) {
        int starts = 0;
        UpdateInstaller installer(account.settings, account.files, Policy(account), [&] {
            ++starts;
            return true;
        });
        *goesOn = installer.UpdateItself();
        return starts;
    }

    // A newer build for an account, as its bytes.
    std::string Build(const UpdateAccount& account, const char* version = "9.9.9.9") const {
        return StandInProgram(version, account.markers);
    }
    std::string Sign(const UpdateAccount& account, const std::string& bytes,
                     const std::string& signingKey) const {
        // SignFile works on a file, so the bytes are first written under the account's folder.
        const std::string file = account.root.Path() + "/to-sign";
        WriteWholeFile(file, bytes);
        return SignFile(file, signingKey);
    }
    std::vector<RecordedRequest> RequestsSince(std::size_t before) const {
        std::vector<RecordedRequest> all = server.Requests();
        // Requests are kept in arrival order, so slicing from the earlier count gives only this
        // run's requests.
        return std::vector<RecordedRequest>(all.begin() + static_cast<long>(before), all.end());
    }
};

// What one bad case answers, and what it may leave behind.
struct BadCase {
    const char* what;
    std::string checkReply;
    int checkStatus = 200;
    std::string archive;
    int archiveStatus = 200;
    // The archive transfer is broken off part way.
    bool cut = false;
    // Expected:
    bool fetched = false;       // a GET for the archive was sent
    bool checkTimeWritten = false;
    bool extracted = false;     // a program was taken out (and the next start refuses it)
    // A piece of text the log must contain; an empty one requires nothing.
    const char* logged = "";
};

}  // namespace

TEST_P(UpdateWorkerTest, ANewerBuildBehindALinkWithAPortIsFetchedExtractedAndInstalled) {
    UpdateAccount account;
    const std::string build = Build(account);
    // Link() includes the server's port, so the download must keep it.
    server.SetRoute(kCheckPath, {200, UpdateCheckReply("9.9.9.9", Link(), Md5Of(build),
                                                       Sign(account, build, key))});
    server.SetRoute(kArchivePath, {200, MakeZip({{"Pictaro", build}})});
    RunWorker(account);

    const std::vector<RecordedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, kCheckPath);
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/x-www-form-urlencoded;charset=UTF-8");
    // Every value arrives as one field, whatever it holds.
    EXPECT_EQ(requests[0].body,
              "app_version=1.2024.2.6&name=Ann&client_name=desk%26top%3d1&bonus_point=100"
              "&client_os_desc=Debian+12+%2b+Linux");
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].scheme, IsSecure() ? "https" : "http");
    EXPECT_EQ(requests[1].target, kArchivePath);
    EXPECT_EQ(ReadWholeFile(UpdateAccount::Utf8(account.files.downloadedProgram)), build);
    // A successful check records its time and the announced digest.
    EXPECT_GT(account.store.ReadLong("lastUpdateTime", 0), 0);
    EXPECT_EQ(account.store.ReadText("latestExeMD5"), Md5Of(build));
    // The temporary .part files of the archive and of the extracted program are gone once the
    // download completes.
    EXPECT_FALSE(wxFileExists(account.files.archive + ".part"));
    EXPECT_FALSE(wxFileExists(account.files.downloadedProgram + ".part"));

    // The same announcement again: the file waits for the next start, nothing is fetched.
    RunWorker(account);
    // Only one more request arrives, the check, because the downloaded file already matches the
    // announcement.
    EXPECT_EQ(server.Requests().size(), 3u);

    bool goesOn = true;
    EXPECT_EQ(NextStart(account, &goesOn), 1);
    // A new copy was started, so this start does not go on.
    EXPECT_FALSE(goesOn);
    EXPECT_EQ(ReadWholeFile(UpdateAccount::Utf8(account.files.runningProgram)), build);
}

TEST_P(UpdateWorkerTest, NoBadReplyOrArchiveStartsAFileOrTouchesTheRunningProgram) {
    ScopedTempDir otherKeys;
    const std::string otherKey = MakeKeyPair(otherKeys.Path());
    // Each case gets a fresh account, and the build, signature and archive depend on it, so the
    // table is rebuilt on every pass and the loop ends when the index reaches its size.
    for (int index = 0;; ++index) {
        UpdateAccount account;
        const std::string build = Build(account);
        const std::string md5 = Md5Of(build);
        const std::string sig = Sign(account, build, key);
        const std::string zip = MakeZip({{"Pictaro", build}});
        std::string changed = build;
        // The first 9 of the version becomes 8, giving a build whose digest is announced correctly
        // but which the signature no longer covers.
        changed[changed.find("9.9.9.9")] = '8';
        const std::string port = std::to_string(IsSecure() ? server.HttpsPort() : server.HttpPort());

        // Every case whose check is answered writes the check time, including 404 and 429 on the
        // check. An unparsable link or any failed download writes none. Digest and signature
        // mismatches are fetched and extracted, and only the next start refuses them. The claimed
        // entry size 300u << 20 is 314572800 bytes.
        const BadCase cases[] = {
            {"ret not 0", "http://u.host/?ret=1&version=9.9.9.9&link=" + Link() + "&hash=" + md5 +
                              "&sig=" + sig, 200, zip, 200, false, false, true, false, ""},
            {"no ret", "http://u.host/?version=9.9.9.9&link=" + Link() + "&hash=" + md5, 200, zip,
             200, false, false, true, false, "错误: 返回解析异常"},
            {"empty link", UpdateCheckReply("9.9.9.9", "", md5, sig), 200, zip, 200, false, false,
             true, false, "without a link"},
            {"empty hash", UpdateCheckReply("9.9.9.9", Link(), "", sig), 200, zip, 200, false,
             false, true, false, "without a link"},
            {"no signature", UpdateCheckReply("9.9.9.9", Link(), md5, ""), 200, zip, 200, false,
             false, true, false, "without a link"},
            {"equal version", UpdateCheckReply("1.2024.2.6", Link(), md5, sig), 200, zip, 200,
             false, false, true, false, "查询版本成功"},
            {"older version", UpdateCheckReply("1.2023.9.9", Link(), md5, sig), 200, zip, 200,
             false, false, true, false, "查询版本成功"},
            {"ftp link",
             UpdateCheckReply("9.9.9.9", "ftp://127.0.0.1:" + port + kArchivePath, md5, sig), 200,
             zip, 200, false, false, false, false, "downloadHttpPath can't be parsed."},
            {"unparsable link", UpdateCheckReply("9.9.9.9", "http//127.0.0.1/x.zip", md5, sig),
             200, zip, 200, false, false, false, false, "downloadHttpPath can't be parsed."},
            {"404 on the check", UpdateCheckReply("9.9.9.9", Link(), md5, sig), 404, zip, 200,
             false, false, true, false, "Code 404"},
            {"429 on the check", UpdateCheckReply("9.9.9.9", Link(), md5, sig), 429, zip, 200,
             false, false, true, false, "错误: 次数超出限制"},
            {"404 on the download", UpdateCheckReply("9.9.9.9", Link(), md5, sig), 200, zip, 404,
             false, true, false, false, "Code 404"},
            {"429 on the download", UpdateCheckReply("9.9.9.9", Link(), md5, sig), 200, zip, 429,
             false, true, false, false, "Code 429"},
            {"archive without the entry", UpdateCheckReply("9.9.9.9", Link(), md5, sig), 200,
             MakeZip({{"Pictaro.exe", build}}), 200, false, true, false, false,
             "holds no such file"},
            {"archive cut in transfer", UpdateCheckReply("9.9.9.9", Link(), md5, sig), 200, zip,
             200, true, true, false, false, "could not be downloaded"},
            {"truncated archive", UpdateCheckReply("9.9.9.9", Link(), md5, sig), 200,
             zip.substr(0, zip.size() / 2), 200, false, true, false, false, "cut or damaged"},
            {"entry claiming more than the limit", UpdateCheckReply("9.9.9.9", Link(), md5, sig),
             200, ZipClaimingSize("Pictaro", build, 300u << 20), 200, false, true, false, false,
             "larger than the limit"},
            {"wrong MD5", UpdateCheckReply("9.9.9.9", Link(), Md5Of("another build"), sig), 200,
             zip, 200, false, true, true, true, ""},
            {"wrong signature",
             UpdateCheckReply("9.9.9.9", Link(), md5, Sign(account, "another build", key)), 200,
             zip, 200, false, true, true, true, ""},
            {"signature by another key",
             UpdateCheckReply("9.9.9.9", Link(), md5, Sign(account, build, otherKey)), 200, zip,
             200, false, true, true, true, ""},
            {"changed after signing", UpdateCheckReply("9.9.9.9", Link(), Md5Of(changed), sig),
             200, MakeZip({{"Pictaro", changed}}), 200, false, true, true, true, ""},
        };
        if (index == static_cast<int>(std::size(cases))) break;
        const BadCase& c = cases[index];
        SCOPED_TRACE(c.what);

        server.SetRoute(kCheckPath, {c.checkStatus, c.checkReply});
        // The archive route is built separately so that its cut flag can be set.
        TestRoute archive(c.archiveStatus, c.archive);
        archive.cut = c.cut;
        server.SetRoute(kArchivePath, archive);
        const std::size_t before = server.Requests().size();
        {
            LogCapture log;
            RunWorker(account);
            // Captured only while the worker runs, so the next start's messages cannot satisfy the
            // check.
            EXPECT_NE(log.Text().Find(wxString::FromUTF8(c.logged)), wxNOT_FOUND) << log.Text();
        }
        const std::vector<RecordedRequest> requests = RequestsSince(before);
        ASSERT_FALSE(requests.empty());
        // The last request shows how far the worker got: the archive if it fetched one, otherwise
        // the check.
        EXPECT_EQ(requests.back().path, c.fetched ? kArchivePath : kCheckPath);
        EXPECT_EQ(account.store.ReadLong("lastUpdateTime", 0) > 0, c.checkTimeWritten);
        EXPECT_EQ(wxFileExists(account.files.downloadedProgram), c.extracted);
        wxArrayString leftOver;
        wxDir::GetAllFiles(account.files.downloadFolder, &leftOver, "*.part");
        // No partial download may be left behind, whatever failed.
        EXPECT_TRUE(leftOver.empty());

        // The next start goes on normally and runs nothing.
        bool goesOn = false;
        // Mismatched builds extracted above are refused here, so nothing starts.
        EXPECT_EQ(NextStart(account, &goesOn), 0);
        EXPECT_TRUE(goesOn);
        EXPECT_FALSE(account.Marked("asked-version"));
        EXPECT_FALSE(account.Marked("started"));
        EXPECT_EQ(ReadWholeFile(UpdateAccount::Utf8(account.files.runningProgram)),
                  kRunningBuildBytes);
        EXPECT_FALSE(wxFileExists(account.files.oldProgram));
    }
}

INSTANTIATE_TEST_SUITE_P(PlainAndSecure, UpdateWorkerTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             // Names the two runs http and https in the test output.
                             return info.param ? "https" : "http";
                         });

namespace {

// The checker as the main window runs it.
class UpdateCheckerTest : public testing::Test {
protected:
    TestWebServer server;
    UpdateAccount account;
    ScopedTempDir keys;
    std::string key = MakeKeyPair(keys.Path());
    ProgramPaths paths;
    std::optional<ScopedEnv> address;

    void SetUp() override {
        ASSERT_TRUE(server.Started());
        // Sends the checker's requests to the local server over plain HTTP.
        address.emplace("PICTARO_UPDATE_URL", server.HttpAddress().c_str());
        paths.configFolder = account.root.Path() + "/config";
        paths.programFolder = account.files.programFolder;
        paths.programFile = account.files.runningProgram;
        // The default reply announces the running version with no link, so a check finds nothing
        // to fetch.
        server.SetRoute(kCheckPath, {200, UpdateCheckReply("1.2024.2.6", "", "", "")});
    }
    UpdateChecker Checker() {
        return UpdateChecker(account.settings, paths,
                             SelfUpdatePolicy(true, ReadWholeFile(PublicKeyOf(key)),
                                              paths.programFolder));
    }
};

}  // namespace

TEST_F(UpdateCheckerTest, AsksAtMostOnceADay) {
    const std::time_t now = std::time(nullptr);
    UpdateChecker checker = Checker();
    // 3600 seconds ago is within a day, while 90000 seconds (25 hours) is more than 86400, so a
    // check starts.
    account.settings.LastUpdateTime.Set(now - 3600);
    EXPECT_FALSE(checker.CheckForUpdate(now));
    account.settings.LastUpdateTime.Set(now - 90000);
    EXPECT_TRUE(checker.CheckForUpdate(now));
    EXPECT_FALSE(checker.CheckForUpdate(now));  // one worker at a time
    // Lets pending events run until the worker has finished, with 20000 as the wait limit.
    ASSERT_TRUE(RunPendingUntil([&] { return !checker.IsRunning(); }, 20000));
    EXPECT_EQ(server.Requests().size(), 1u);
    // The check time written is the time of the check, so it is at or after now.
    EXPECT_GE(account.store.ReadLong("lastUpdateTime", 0), now);
    // And once it has asked, not again that day.
    EXPECT_FALSE(checker.CheckForUpdate(std::time(nullptr)));
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(UpdateCheckerTest, StopAbortsTheTransferAndJoinsAtOnceWritingNothing) {
    TestRoute silent;
    // The server accepts the check request but never answers, so the worker stays inside the
    // transfer.
    silent.hang = true;
    server.SetRoute(kCheckPath, silent);
    UpdateChecker checker = Checker();
    ASSERT_TRUE(checker.CheckForUpdate());
    // Waits until the request has reached the server, so that Stop interrupts a transfer in
    // progress.
    ASSERT_TRUE(RunPendingUntil([&] { return server.Requests().size() == 1; }, 20000));
    const auto start = std::chrono::steady_clock::now();
    checker.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(checker.IsRunning());
    // An aborted check records no time, so the next start may check again.
    EXPECT_FALSE(account.store.Has("lastUpdateTime"));
}

TEST_F(UpdateCheckerTest, NothingIsAskedWhereTheProgramMayNotUpdateItself) {
    // An empty public key, a policy built with false and AutoUpdate set off each stop the check
    // before any request is sent.
    UpdateChecker noKey(account.settings, paths, SelfUpdatePolicy(true, "", paths.programFolder));
    EXPECT_FALSE(noKey.CheckForUpdate());
    UpdateChecker notBuilt(account.settings, paths,
                           SelfUpdatePolicy(false, ReadWholeFile(PublicKeyOf(key)),
                                            paths.programFolder));
    EXPECT_FALSE(notBuilt.CheckForUpdate());
    account.settings.AutoUpdate.Set(false);
    EXPECT_FALSE(Checker().CheckForUpdate());
    EXPECT_TRUE(server.Requests().empty());
}
