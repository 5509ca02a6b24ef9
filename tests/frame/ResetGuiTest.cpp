/*
 * Tests the Edit menu's reset item on a main window whose settings live in a temporary folder. The
 * frame gets a start function that counts its calls and returns startWorks, so each test decides
 * whether starting a new copy succeeds. Reset answers the confirmation with Yes and checks that
 * this single question was the only one asked.
 */
#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <set>

#include "base/Translate.h"
#include "core/PictaroConfig.h"
#include "frame/PictaroFrame.h"
#include "tests/support/GuiWait.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/StoredKeys.h"
#include "tests/support/TestFolders.h"

namespace {

// Reset on a main window with settings of its own, answered Yes; the new copy is a stand-in that
// only counts its starts.
class ResetTest : public testing::Test {
protected:
    ScopedTempDir folder;
    PictaroConfig config;
    int starts = 0;
    bool startWorks = true;
    PictaroFrame* frame = nullptr;

    void Open(const wxString& storePath) {
        config.Store() = SettingsStore(storePath);
        // The comma expression in the start function counts the start, then returns startWorks.
        frame = new PictaroFrame(
            config, [this] { return ++starts, startWorks; }, nullptr, wxID_ANY, "Pictaro",
            wxDefaultPosition, wxSize(510, 460));
        // A nonzero box, so the cleared one with width 0 is told apart from it.
        frame->SetSelection({10, 20, 300, 200});
    }
    void TearDown() override {
        if (frame) frame->Destroy();
        PumpEvents(20);
    }

    void Reset() {
        ModalAnswerer yes(wxID_YES);
        const int id = frame->GetMenuBar()->FindMenuItem(_("编辑"), _("重置/修复"));
        wxCommandEvent choose(wxEVT_MENU, id);
        frame->ProcessWindowEvent(choose);
        ASSERT_EQ(yes.messages, std::vector<wxString>{_("确定重置并重启程序?")});
    }
    wxString Status() const { return frame->GetStatusBar()->GetStatusText(); }
    wxString StorePath() const { return folder.Path() + "/Pictaro.conf"; }
};

}  // namespace

TEST_F(ResetTest, ClearsTheSettingsStartsANewCopyAndCloses) {
    Open(StorePath());
    config.Store().Write("settingUseHotKey", 1L);
    Reset();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(WaitFor([this] { return wxTopLevelWindows.Find(frame) == nullptr; }));
    // The window is already gone, so TearDown must not destroy it again.
    frame = nullptr;
    // The new copy finds only the cleared box, and the closing window wrote nothing after it.
    const SettingsStore store(StorePath());
    EXPECT_EQ(StoredKeys(store),
              (std::set<wxString>{"cropRectX", "cropRectY", "cropRectWidth", "cropRectHeight"}));
    EXPECT_EQ(store.ReadLong("cropRectWidth", -1), 0);
}

TEST_F(ResetTest, SettingsThatCannotBeClearedKeepTheProgramRunningAndSaySo) {
    // A plain file stands where the store's folder would be, so the store cannot be cleared.
    WriteWholeFile(folder.Path() + "/file", "a file where the store's folder should be");
    Open(folder.Path() + "/file/Pictaro.conf");
    Reset();
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(Status(), _("错误: 无法清除设置"));
    PumpEvents(50);
    EXPECT_NE(wxTopLevelWindows.Find(frame), nullptr);
}

TEST_F(ResetTest, ANewCopyThatCannotStartKeepsTheProgramRunningAndSaysSo) {
    startWorks = false;
    Open(StorePath());
    Reset();
    // The start was tried once and failed, so the window stays.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Status(), _("错误: 无法重启程序"));
    PumpEvents(50);
    EXPECT_NE(wxTopLevelWindows.Find(frame), nullptr);
}
