#include <gtest/gtest.h>

#include <set>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/utils.h>

#include "base/FormCodec.h"
#include "core/SettingsStore.h"
#include "platform/SecretStore.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TestFolders.h"
#include "tests/support/StoredKeys.h"
#include "tests/support/X11Windows.h"

namespace {

const char kTitle[] = "Pictaro";
constexpr int kStartTimeoutMs = 30000;

// Runs the real program as a user would, on an account of its own.
class StartupTest : public testing::Test {
protected:
    ScopedTempDir home;

    // Settings left by an earlier version need the folder the store lives in; the runtime
    // folder is there on a desktop.
    void SetUp() override {
        wxMkdir(home.Path() + "/config");
        wxMkdir(RuntimeFolder());
    }

    std::string RuntimeFolder() const { return home.Path() + "/runtime"; }
    EnvChanges Account() const {
        return {{"HOME", home.Path()},
                {"XDG_CONFIG_HOME", home.Path() + "/config"},
                {"XDG_RUNTIME_DIR", RuntimeFolder()}};
    }
    std::string ConfigPath(const char* file) const { return home.Path() + "/config/" + file; }
    SettingsStore Store() const { return SettingsStore(ConfigPath("Pictaro.conf")); }

    std::set<wxString> Keys() const { return StoredKeys(Store()); }


    // Starts the program, waits for its window, closes it as the user would.
    void StartAndClose(const EnvChanges& env) {
        BackgroundProcess pictaro({PICTARO_EXECUTABLE}, env);
        const unsigned long window = WaitForWindow(kTitle, kStartTimeoutMs);
        ASSERT_NE(window, 0u) << "the main window never appeared";
        ASSERT_TRUE(RequestClose(window));
        EXPECT_EQ(pictaro.Wait(kStartTimeoutMs), 0);
    }

    std::string Log() const { return ReadWholeFile(ConfigPath("Pictaro/Pictaro.log")); }
};

int CountOf(const std::string& text, const std::string& word) {
    int count = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
    return count;
}

}  // namespace

TEST_F(StartupTest, AnswersTheVersionQueryAndRefusesASecondCopy) {
    EnvChanges noDisplay = Account();
    noDisplay["DISPLAY"] = std::nullopt;
    const ProcessResult headless = RunProcess({PICTARO_EXECUTABLE, "-V"}, noDisplay);
    EXPECT_EQ(headless.output, "1.2024.2.6 Release");
    EXPECT_EQ(headless.exitCode, 0);

    // The instance lock lives in the runtime folder when there is one, else in the home folder,
    // and is gone again once the program has ended.
    EnvChanges noRuntimeFolder = Account();
    noRuntimeFolder["XDG_RUNTIME_DIR"] = std::nullopt;
    struct LockCase {
        EnvChanges env;
        std::string lockFolder;
        std::string otherFolder;
    };
    const std::string lockName = "/.Pictaro-" + wxGetUserId().ToStdString();
    for (const LockCase& c : {LockCase{Account(), RuntimeFolder(), home.Path()},
                              LockCase{noRuntimeFolder, home.Path(), RuntimeFolder()}}) {
        SCOPED_TRACE("lock in " + c.lockFolder);
        BackgroundProcess first({PICTARO_EXECUTABLE}, c.env);
        const unsigned long window = WaitForWindow(kTitle, kStartTimeoutMs);
        ASSERT_NE(window, 0u);
        EXPECT_TRUE(wxFileExists(c.lockFolder + lockName));
        EXPECT_FALSE(wxFileExists(c.otherFolder + lockName));

        EXPECT_EQ(RunProcess({PICTARO_EXECUTABLE, "-V"}, c.env).output, "1.2024.2.6 Release");
        const ProcessResult second = RunProcess({PICTARO_EXECUTABLE}, c.env, kStartTimeoutMs);
        EXPECT_NE(second.exitCode, 0);
        EXPECT_TRUE(second.output.empty());
        EXPECT_TRUE(first.IsRunning());

        ASSERT_TRUE(RequestClose(window));
        EXPECT_EQ(first.Wait(kStartTimeoutMs), 0);
        EXPECT_FALSE(wxFileExists(c.lockFolder + lockName));
    }
}

TEST_F(StartupTest, FirstStartWritesDefaultsAndCloseAddsTheRectangle) {
    StartAndClose(Account());
    const std::set<wxString> expected = {"cropMode", "settingDefaultEditor", "hostName",
                                         "osDescription", "name", "randomName", "email",
                                         "bonusPoint", "cropRectX", "cropRectY",
                                         "cropRectWidth", "cropRectHeight"};
    EXPECT_EQ(Keys(), expected);
    EXPECT_EQ(CountOf(Log(), "startTimeConsume:"), 1);

    const wxString randomName = Store().ReadText("randomName");
    Store().Write("hostName", wxString("kept-host"));
    Store().Write("osDescription", wxString("kept-os"));
    StartAndClose(Account());
    EXPECT_EQ(Store().ReadText("randomName"), randomName);
    EXPECT_EQ(Store().ReadText("hostName"), "kept-host");
    EXPECT_EQ(Store().ReadText("osDescription"), "kept-os");
    // The log is rewritten, not appended to.
    EXPECT_EQ(CountOf(Log(), "startTimeConsume:"), 1);
}

TEST_F(StartupTest, OldPasswordMovesToTheSecretService) {
    if (!SecretStore().IsOk(nullptr)) GTEST_SKIP() << "needs a Secret Service session";
    Store().Write("ah01", ScrambleText("moved pass"));
    StartAndClose(Account());
    EXPECT_EQ(Keys().count("ah01"), 0u);
    std::string value;
    EXPECT_TRUE(SecretStore().Load("Pictaro/ah01", nullptr, &value));
    EXPECT_EQ(value, "moved pass");
    EXPECT_EQ(Log().find("moved pass"), std::string::npos);
    SecretStore().Delete("Pictaro/ah01");
}

TEST_F(StartupTest, StartsWithoutASecretServiceAndKeepsThePassword) {
    Store().Write("ah01", ScrambleText("kept pass"));
    EnvChanges noBus = Account();
    noBus["DBUS_SESSION_BUS_ADDRESS"] = std::nullopt;
    noBus["XDG_RUNTIME_DIR"] = home.Path();
    StartAndClose(noBus);
    EXPECT_NE(Log().find("Secure store cant get"), std::string::npos) << Log();
    // Nothing took the password, so the only copy stays where it was.
    EXPECT_EQ(Keys().count("ah01"), 1u);
    EXPECT_EQ(Log().find("kept pass"), std::string::npos);
}

// Without a runtime folder the instance lock goes to the home folder: out of the user's sight.
TEST_F(StartupTest, LeavesNoVisibleFileInTheHomeFolder) {
    EnvChanges noRuntimeFolder = Account();
    noRuntimeFolder["XDG_RUNTIME_DIR"] = std::nullopt;
    BackgroundProcess pictaro({PICTARO_EXECUTABLE}, noRuntimeFolder);
    const unsigned long window = WaitForWindow(kTitle, kStartTimeoutMs);
    ASSERT_NE(window, 0u);
    std::set<wxString> visible;
    wxDir folder(home.Path());
    wxString name;
    for (bool more = folder.GetFirst(&name); more; more = folder.GetNext(&name)) {
        if (!name.StartsWith(".")) visible.insert(name);
    }
    // What the test made itself.
    EXPECT_EQ(visible, (std::set<wxString>{"config", "runtime"}));
    ASSERT_TRUE(RequestClose(window));
    EXPECT_EQ(pictaro.Wait(kStartTimeoutMs), 0);
}

// File > Quit on its key ends the program the way the close box does: the box is stored.
TEST_F(StartupTest, CtrlQQuitsThroughTheNormalClosePath) {
    BackgroundProcess pictaro({PICTARO_EXECUTABLE}, Account());
    const unsigned long window = WaitForWindow(kTitle, kStartTimeoutMs);
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(Activate(window));
    ASSERT_TRUE(Xdotool({"key", "ctrl+q"}));
    EXPECT_EQ(pictaro.Wait(kStartTimeoutMs), 0);
    EXPECT_EQ(Keys().count("cropRectWidth"), 1u) << "the close path did not store the box";
}
