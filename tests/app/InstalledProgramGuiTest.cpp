/*
 * Installs the build into a temporary prefix with cmake --install and checks it as a desktop sees
 * it. The icon sizes must be right, the desktop entry and AppStream metadata must validate, and
 * the entry's Exec must name the program plainly. The second test runs that command as another
 * user with a fresh home and the XDG and session bus variables given no value. It pastes a PNG
 * from the clipboard, exports it with F3, and expects the picture under the home's Pictures folder
 * and nothing beside the binary. The chown in SetUp and the setpriv call need root privileges.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/image.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/FrameDriver.h"
#include "tests/support/GuiWait.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TestFolders.h"
#include "tests/support/X11Windows.h"

namespace fs = std::filesystem;

namespace {

// The uid and gid the program runs as, and the owner of Home().
constexpr uid_t kNobody = 65534;
// Milliseconds to wait for the window to appear and for the process to exit.
constexpr int kStartTimeoutMs = 30000;

// The program installed into a prefix of its own, as a package installs it, and run by a user
// who may not write there: as root every folder is writable whatever its mode says.
class InstalledProgramTest : public testing::Test {
protected:
    std::string root;

    void SetUp() override {
        // mkdtemp replaces the X's in place, so pattern then holds the created folder's path.
        char pattern[] = "/tmp/pictaro-installed-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        // mkdtemp creates the folder with mode 0700; 0755 lets the other user reach the prefix and
        // the home inside it.
        fs::permissions(root, fs::perms(0755));
        ASSERT_EQ(RunProcess({"cmake", "--install", PICTARO_BUILD_DIR, "--prefix", Prefix()})
                      .exitCode,
                  0);
        fs::create_directories(Home());
        // The home belongs to the program's user, while the prefix stays owned by the installing
        // user.
        ASSERT_EQ(chown(Home().c_str(), kNobody, kNobody), 0);
    }
    // Removes the prefix, the home and everything the program wrote there.
    void TearDown() override { fs::remove_all(root); }

    std::string Prefix() const { return root + "/usr"; }
    std::string Home() const { return root + "/home"; }

    // The command of the menu entry, found on PATH as the desktop finds it.
    std::string Exec() const {
        const std::string entry =
            ReadWholeFile(Prefix() + "/share/applications/app.pictaro.Pictaro.desktop");
        // Searching for a leading newline matches the key only at the start of a line.
        const auto at = entry.find("\nExec=");
        if (at == std::string::npos) return std::string();
        // Skips the 6 characters of "\nExec=" and stops at the next newline. For example,
        // "\nExec=Pictaro\n" found at 10 gives substr(16, 7), that is "Pictaro"; with no newline
        // after it, the rest of the file is taken.
        return entry.substr(at + 6, entry.find('\n', at + 1) - at - 6);
    }
};

}  // namespace

TEST_F(InstalledProgramTest, InstallsAsADesktopProgram) {
    // Every hicolor size folder must hold a PNG of exactly that size; a missing or unreadable file
    // gives an invalid image and fails.
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string icon = Prefix() + "/share/icons/hicolor/" + std::to_string(size) + "x" +
                                 std::to_string(size) + "/apps/app.pictaro.Pictaro.png";
        EXPECT_EQ(wxImage(icon).GetSize(), wxSize(size, size)) << icon;
    }
    // Any output at all, warnings included, fails the check.
    EXPECT_EQ(RunProcess({"desktop-file-validate",
                          Prefix() + "/share/applications/app.pictaro.Pictaro.desktop"})
                  .output,
              "");
    const ProcessResult metadata = RunProcess(
        {"appstreamcli", "validate", "--no-net", Prefix() + "/share/metainfo/app.pictaro.Pictaro.metainfo.xml"});
    EXPECT_EQ(metadata.exitCode, 0) << metadata.output;
    // A zero exit code is not enough: warnings, marked "W:", fail too.
    EXPECT_EQ(metadata.output.find("W:"), std::string::npos) << metadata.output;
    // A bare name, so the desktop must find the program on PATH.
    EXPECT_EQ(Exec(), "Pictaro");
}

TEST_F(InstalledProgramTest, ExportsLandInThePicturesFolder) {
    const wxImage picture = PatternImage(40, 30);
    const std::string png = root + "/clip.png";
    ASSERT_TRUE(picture.SaveFile(png, wxBITMAP_TYPE_PNG));
    // xclip puts the PNG on the clipboard selection for the program to paste.
    BackgroundProcess clipboard({"xclip", "-selection", "clipboard", "-t", "image/png", "-i", png});

    // The prefix's bin comes first, so the installed program is the one found.
    const std::string path = Prefix() + "/bin:" + std::getenv("PATH");
    // setpriv drops to uid and gid 65534 with no supplementary groups; sh then runs the Exec line
    // as a command.
    BackgroundProcess pictaro({"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                               "--", "sh", "-c", "exec " + Exec()},
                              {{"PATH", path},
                               {"HOME", Home()},
                               {"XDG_CONFIG_HOME", std::nullopt},
                               {"XDG_CACHE_HOME", std::nullopt},
                               {"XDG_DATA_HOME", std::nullopt},
                               {"XDG_STATE_HOME", std::nullopt},
                               {"XDG_RUNTIME_DIR", std::nullopt},
                               {"XDG_PICTURES_DIR", std::nullopt},
                               {"DBUS_SESSION_BUS_ADDRESS", std::nullopt}});
    const unsigned long window = WaitForWindow("Pictaro", kStartTimeoutMs);
    ASSERT_NE(window, 0u) << "the installed program never showed its window";
    const std::string id = std::to_string(window);
    // --sync waits until the window is active, so the keys go to it.
    ASSERT_TRUE(Xdotool({"windowactivate", "--sync", id}));
    ASSERT_TRUE(Xdotool({"key", "ctrl+v"}));
    // Gives the paste time to land before F3 exports it.
    PumpEvents(500);
    ASSERT_TRUE(Xdotool({"key", "F3"}));

    // The folder must come from HOME alone, since the XDG variables were given no value.
    const fs::path exports = Home() + "/Pictures/PictaroExport";
    fs::path exported;
    EXPECT_TRUE(WaitFor([&] {
        if (!fs::is_directory(exports)) return false;
        // Keeps the last file listed; the wait ends once at least one exists. On timeout the
        // program's log is printed.
        for (const auto& file : fs::directory_iterator(exports)) exported = file.path();
        return !exported.empty();
    }, 10000)) << ReadWholeFile(Home() + "/.config/Pictaro/Pictaro.log");
    EXPECT_TRUE(SamePixels(wxImage(exported.string()), picture));
    // The export must not have landed next to the binary, inside the prefix.
    EXPECT_FALSE(fs::exists(Prefix() + "/bin/PictaroExport"));
    ASSERT_TRUE(RequestClose(window));
    // The program must exit with 0 after being asked to close.
    EXPECT_EQ(pictaro.Wait(kStartTimeoutMs), 0);
}
