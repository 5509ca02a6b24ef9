/*
 * Checks the desktop-shortcut helpers. UserDesktopFolder must resolve the desktop folder from the
 * user-dirs file under XDG_CONFIG_HOME, and WriteDesktopLauncher must leave one executable
 * Pictaro.desktop that names the newest target. A launcher for a program whose path holds quotes,
 * spaces, dollar signs and backslashes must actually start that program through gio.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/DesktopShortcut.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TestFolders.h"

namespace {

// Only the owner's execute bit counts, and a failed stat, for example on a missing file, gives
// false.
bool IsExecutable(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && (info.st_mode & S_IXUSR);
}

bool AppearsWithin(const std::string& path, int milliseconds) {
    // With 20 ms steps, 5000 ms allows 250 checks, and the check after the loop catches a file
    // made during the last sleep.
    for (int waited = 0; waited < milliseconds; waited += 20) {
        if (std::filesystem::exists(path)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::filesystem::exists(path);
}

}  // namespace

TEST(DesktopShortcut, DesktopFolderComesFromTheUserDirsFile) {
    ScopedTempDir home;
    const std::string config = home.Path() + "/config";
    std::filesystem::create_directories(config);
    ScopedEnv homeVariable("HOME", home.Path().c_str());
    ScopedEnv configVariable("XDG_CONFIG_HOME", config.c_str());
    struct Case {
        std::string file;  // empty: no user-dirs file
        std::string expected;
    };
    // A named folder counts once it exists, as desktops make it at login.
    std::filesystem::create_directories(home.Path() + "/Schreib tisch");
    std::filesystem::create_directories(home.Path() + "/desk top");
    // $HOME expansion and an absolute path are accepted, even after another key and without a
    // final newline. A missing folder, a relative value or no file at all falls back to
    // $HOME/Desktop.
    const Case cases[] = {
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreib tisch\"\n",
         home.Path() + "/Schreib tisch"},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\nXDG_DESKTOP_DIR=\"" + home.Path() + "/desk top\"",
         home.Path() + "/desk top"},
        {"XDG_DESKTOP_DIR=\"$HOME/Not There\"\n", home.Path() + "/Desktop"},
        {"XDG_DESKTOP_DIR=relative\n", home.Path() + "/Desktop"},
        {"", home.Path() + "/Desktop"},
    };
    for (const Case& c : cases) {
        // Removing the file before each case makes sure the case with empty text runs with no file
        // left over from the case before.
        std::filesystem::remove(config + "/user-dirs.dirs");
        if (!c.file.empty()) WriteWholeFile(config + "/user-dirs.dirs", c.file);
        EXPECT_EQ(std::string(UserDesktopFolder().utf8_str()), c.expected) << c.file;
    }
}

TEST(DesktopShortcut, LauncherIsReplacedAndStaysExecutable) {
    ScopedTempDir home;
    const std::string desktop = home.Path() + "/Desktop";
    ASSERT_TRUE(WriteDesktopLauncher(desktop, "/opt/old/Pictaro", "/icons/p.png"));
    ASSERT_TRUE(WriteDesktopLauncher(desktop, "/opt/new/Pictaro", "/icons/p.png"));
    const std::string launcher = desktop + "/Pictaro.desktop";
    EXPECT_TRUE(IsExecutable(launcher));
    const std::string text = ReadWholeFile(launcher);
    EXPECT_NE(text.find("Exec=\"/opt/new/Pictaro\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Icon=/icons/p.png\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("old"), std::string::npos);
    // Exactly one entry shows that the rewrite replaced the launcher and left nothing else behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(desktop),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(DesktopShortcut, DesktopStartsAnExecutableWithAnAwkwardPath) {
    // A desktop's own launcher must find the program however its path is spelled.
    if (RunProcess({"sh", "-c", "command -v gio"}).exitCode != 0) GTEST_SKIP() << "no gio";
    ScopedTempDir root;
    const std::string folder = root.Path() + "/my \"tools\" $HOME \\ 'x'";
    std::filesystem::create_directories(folder);
    const std::string program = folder + "/Pictaro run";
    const std::string marker = root.Path() + "/started";
    WriteWholeFile(program, "#!/bin/sh\ntouch '" + marker + "'\n");
    chmod(program.c_str(), 0755);

    ASSERT_TRUE(WriteDesktopLauncher(root.Path() + "/Desktop", wxString::FromUTF8(program),
                                     "/icons/p.png"));
    const ProcessResult launch =
        RunProcess({"gio", "launch", root.Path() + "/Desktop/Pictaro.desktop"});
    EXPECT_EQ(launch.exitCode, 0);
    // The marker exists only if the script ran, and it is polled for up to five seconds because
    // the script may finish after gio has returned.
    EXPECT_TRUE(AppearsWithin(marker, 5000));
}
