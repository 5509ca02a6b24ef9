#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/toplevel.h>

#include <memory>
#include <string>
#include <vector>

#include "capture/HotKeyHook.h"
#include "core/HotKeyListener.h"
#include "core/ProgramEvents.h"
#include "tests/support/GuiWait.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TestFolders.h"
#include "tests/support/X11Windows.h"

namespace {

constexpr char kWitnessTitle[] = "Event Tester";  // xev's window

int HotKeyThreads() {
    int count = 0;
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) return -1;
    while (const dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.') continue;
        const std::string comm =
            ReadWholeFile(std::string("/proc/self/task/") + task->d_name + "/comm");
        if (comm == std::string(kHotKeyThreadName) + "\n") ++count;
    }
    closedir(tasks);
    return count;
}

bool RunXdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    return RunProcess(args).exitCode == 0;
}

// The hook sends to a frame of the test's own made the application's top window, while
// another program, xev, has the keyboard focus and writes down the keys it gets.
class HotKeyHookTest : public testing::Test {
protected:
    ScopedTempDir folder;
    std::string witnessLog = folder.Path() + "/xev.txt";
    BackgroundProcess witness{{"sh", "-c", "exec stdbuf -oL xev -event keyboard > " + witnessLog}};
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "HotKeyHookTest");
    // Shared with the handler, which may outlive the test while the frame waits for deletion.
    std::shared_ptr<std::vector<int>> keys = std::make_shared<std::vector<int>>();

    void SetUp() override {
        // A main window of an earlier test stops the hook when it is finally deleted.
        ASSERT_TRUE(WaitFor([] { return NoWindowWaitingForDeletion(); }));
        wxTheApp->SetTopWindow(frame);
        frame->Bind(EVT_GLOBAL_HOTKEY, [keys = keys, id = frame->GetId()](wxCommandEvent& event) {
            EXPECT_EQ(event.GetId(), id);
            keys->push_back(event.GetInt());
        });
        const unsigned long window = WaitForWindow(kWitnessTitle, 10000);
        ASSERT_NE(window, 0u) << "xev did not start";
        ASSERT_TRUE(RunXdotool({"windowfocus", "--sync", std::to_string(window)}));
        StartHotKeyHook();
        ASSERT_TRUE(IsHotKeyHookRunning());
    }

    void TearDown() override {
        StopHotKeyHook();
        wxTheApp->SetTopWindow(nullptr);
        frame->Destroy();
    }

    static bool NoWindowWaitingForDeletion() {
        for (wxWindow* window : wxTopLevelWindows) {
            if (wxTheApp->IsScheduledForDestruction(window)) return false;
        }
        return true;
    }

    // Types the keys, then F3 as a marker: once the marker has arrived, every command the
    // keys gave has arrived before it.
    std::vector<int> CommandsOf(std::vector<std::string> xdotoolKeys) {
        keys->clear();
        xdotoolKeys.insert(xdotoolKeys.end(), {"key", "F3"});
        EXPECT_TRUE(RunXdotool(xdotoolKeys));
        WaitFor([this] { return !keys->empty() && keys->back() == kHotKeyF3; });
        if (keys->empty() || keys->back() != kHotKeyF3) return {-1};
        keys->pop_back();
        return *keys;
    }
};

TEST_F(HotKeyHookTest, ReleasesOfF2AndF3WithoutAltBecomeOneCommandEach) {
    struct Case {
        std::vector<std::string> keys;
        std::vector<int> commands;
    };
    const std::vector<Case> cases = {
        {{"key", "F2"}, {kHotKeyF2}},
        {{"key", "F3"}, {kHotKeyF3}},
        {{"key", "alt+F2"}, {}},
        {{"keydown", "alt", "keydown", "F3", "keyup", "F3", "keyup", "alt"}, {}},
        // Held past the key-repeat delay, so the server repeats the press.
        {{"keydown", "F2", "sleep", "1", "keyup", "F2"}, {kHotKeyF2}},
        {{"key", "F4", "key", "shift+F2"}, {kHotKeyF2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommandsOf(c.keys), c.commands) << testing::PrintToString(c.keys);
    }
}

TEST_F(HotKeyHookTest, TheFocusedProgramStillGetsTheKeys) {
    EXPECT_EQ(CommandsOf({"key", "F2"}), std::vector<int>{kHotKeyF2});
    EXPECT_TRUE(WaitFor([this] {
        const std::string got = ReadWholeFile(witnessLog);
        return got.find("keysym 0xffbf, F2") != std::string::npos &&
               got.find("keysym 0xffc0, F3") != std::string::npos;
    })) << ReadWholeFile(witnessLog);
}

TEST(HotKeyHookLifeTest, StartingTwiceRunsOneThreadAndEveryStopEndsIt) {
    StopHotKeyHook();  // none runs: nothing happens
    for (int i = 0; i < 1000; ++i) {
        StartHotKeyHook();
        StartHotKeyHook();
        ASSERT_TRUE(IsHotKeyHookRunning());
        ASSERT_EQ(HotKeyThreads(), 1) << "round " << i;
        StopHotKeyHook();
        ASSERT_FALSE(IsHotKeyHookRunning()) << "round " << i;
        // A joined thread can linger in /proc for a moment until the kernel reaps it.
        ASSERT_TRUE(WaitFor([] { return HotKeyThreads() == 0; }, 2000)) << "round " << i;
    }
}

TEST(HotKeyHookLifeTest, WithoutDisplayOrRecordItLogsAndEnds) {
    // A second X server of the test's own, without the RECORD extension.
    const std::string display = ":" + std::to_string(600 + getpid() % 300);
    // It ends by itself, cleaning up, once the hook has disconnected.
    BackgroundProcess server(
        {"Xvfb", display, "-extension", "RECORD", "-nolisten", "tcp", "-terminate"});
    ASSERT_TRUE(
        WaitFor([&] { return access(("/tmp/.X11-unix/X" + display.substr(1)).c_str(), F_OK) == 0; },
                10000));
    struct Case {
        std::string display;
        const char* reason;
    };
    for (const Case& c : {Case{display, "RECORD"}, Case{":999", "cannot open"}}) {
        LogCapture log;
        {
            ScopedEnv env("DISPLAY", c.display.c_str());
            StartHotKeyHook();
            EXPECT_TRUE(WaitFor([] { return !IsHotKeyHookRunning(); })) << c.display;
        }
        StopHotKeyHook();
        EXPECT_TRUE(WaitFor([&] {
            wxLog::FlushActive();
            return log.Text().Contains(c.reason);
        })) << c.display
            << ": " << log.Text();
    }
    server.Wait(10000);  // a killed server would leave its lock file behind
}

}  // namespace
