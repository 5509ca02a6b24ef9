/*
 * Checks the main window's file drops by calling the preview's wxFileDropTarget directly with
 * files written into a temporary folder. Each case copies a fixture under a chosen name, drops it
 * and reads back the status bar text and the frame's working image. An accepted drop must replace
 * the working image with the 40 by 30 fixture picture; a refused one must leave the earlier bitmap
 * untouched and give the reason in the status.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dnd.h>
#include <wx/statusbr.h>

#include <vector>

#include "base/Translate.h"
#include "frame/PictaroFrame.h"
#include "widgets/PicturePanel.h"
#include "base/PictureCompare.h"
#include "tests/support/PictureCorpus.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GuiWait.h"
#include "tests/support/TestFolders.h"

namespace {

// Files dropped on the real main window through its drop target, as the toolkit would hand
// them over.
class PictaroDropTargetTest : public testing::Test {
protected:
    ScopedTempDir folder;
    PictaroFrame* frame = nullptr;

    void SetUp() override {
        frame = NewMainWindow();
        wxTheApp->SetTopWindow(frame);
    }
    void TearDown() override {
        frame->Destroy();
        PumpEvents(50);
    }

    // The name alone sets the extension that the window checks, so a PNG's bytes can be given a
    // name the window refuses.
    wxString Write(const std::string& name, const std::string& bytes) const {
        WriteWholeFile(folder.Path() + "/" + name, bytes);
        return folder.Path() + "/" + name;
    }
    wxString Copy(const std::string& fixture, const std::string& name) const {
        return Write(name, Fixture(fixture));
    }
    // False both when the preview has no file drop target and when the target refuses the files.
    bool Drop(const std::vector<wxString>& paths) const {
        wxArrayString files;
        for (const wxString& path : paths) files.Add(path);
        auto* target = dynamic_cast<wxFileDropTarget*>(frame->Preview()->GetDropTarget());
        return target && target->OnDropFiles(10, 10, files);
    }
    wxString Status() const { return frame->GetStatusBar()->GetStatusText(); }
};

wxImage Reference(const char* fixture) {
    return wxImage(FixturePath(fixture), wxBITMAP_TYPE_PNG);
}

}  // namespace

TEST_F(PictaroDropTargetTest, EachAcceptedFileBecomesTheWorkingImage) {
    struct Case {
        const char* fixture;
        const char* name;
        const char* reference;  // exact picture, or null for a lossy one
        bool alpha;
    };
    const Case cases[] = {
        {"photo.jpg", "PHOTO.JPG", nullptr, false},
        {"photo.jpg", "photo.Jpeg", nullptr, false},
        {"alpha.webp", "alpha.webp", "alpha.png", true},
        {"animated.webp", "animated.webp", "photo.png", false},  // its first frame
        {"photo.bmp", "photo.bmp", "photo.png", false},
    };
    for (const Case& c : cases) {
        // IsSameAs compares the shared bitmap data, so each case, even the second JPEG after the
        // first, must produce a new bitmap.
        const wxBitmap before = frame->WorkingImage();
        EXPECT_TRUE(Drop({Copy(c.fixture, c.name)})) << c.name;
        EXPECT_EQ(Status(), _("拖入成功")) << c.name;
        const wxBitmap& working = frame->WorkingImage();
        ASSERT_TRUE(working.IsOk()) << c.name;
        EXPECT_FALSE(working.IsSameAs(before)) << c.name;
        const wxImage picture = working.ConvertToImage();
        EXPECT_EQ(picture.GetSize(), wxSize(40, 30)) << c.name;
        EXPECT_EQ(picture.HasAlpha(), c.alpha) << c.name;
        // Lossy pictures have no exact reference, so for them only the size and the alpha channel
        // are checked.
        if (c.reference) {
            EXPECT_TRUE(SamePicture(picture, Reference(c.reference))) << c.name;
        }
    }
}

TEST_F(PictaroDropTargetTest, RefusedDropsKeepTheWorkingImageAndSayWhy) {
    // A first accepted drop gives a valid working image that every refusal below must keep.
    ASSERT_TRUE(Drop({Copy("photo.png", "photo.png")}));
    const wxBitmap before = frame->WorkingImage();
    const wxString photo = folder.Path() + "/photo.png";
    const wxString extensions = _("错误: 只支持拖入 png, jpeg, jpg, bmp, webp 格式");
    // The same path twice counts as two files; an empty list is a drop with no files at all.
    const std::pair<std::vector<wxString>, wxString> cases[] = {
        {{Copy("photo.png", "photo.gif")}, extensions},
        {{Copy("photo.png", "photo")}, extensions},
        {{photo, photo}, _("错误: 请拖入单个文件")},
        {{}, _("错误: 没有文件")},
    };
    for (const auto& [paths, status] : cases) {
        EXPECT_FALSE(Drop(paths)) << status;
        EXPECT_EQ(Status(), status);
        EXPECT_TRUE(frame->WorkingImage().IsSameAs(before)) << status;
    }
}

TEST_F(PictaroDropTargetTest, BrokenFilesAreRefusedWithoutTouchingTheWorkingImage) {
    ASSERT_TRUE(Drop({Copy("photo.png", "photo.png")}));
    const wxBitmap before = frame->WorkingImage();
    for (const CorpusFile& file : BrokenPictures()) {
        EXPECT_FALSE(Drop({Write(file.name, file.bytes)})) << file.name;
        EXPECT_EQ(Status(), _("错误: 图片异常")) << file.name;
        EXPECT_TRUE(frame->WorkingImage().IsSameAs(before)) << file.name;
    }
    // Damaged files may load or be refused: a load must still give the full 40 by 30 picture, a
    // refusal the same status as a broken file.
    for (const CorpusFile& file : DamagedPictures()) {
        if (Drop({Write(file.name, file.bytes)})) {
            EXPECT_EQ(frame->WorkingImage().GetSize(), wxSize(40, 30)) << file.name;
        } else {
            EXPECT_EQ(Status(), _("错误: 图片异常")) << file.name;
        }
    }
}

// The drop goes to the window whose preview took it, whichever window is on top.
TEST_F(PictaroDropTargetTest, TheDropReachesTheWindowItWasMadeOn) {
    // The second frame becomes the app's top window, so a drop handled through the top window
    // instead of the preview's own frame would miss the main window.
    auto* other = new wxFrame(nullptr, wxID_ANY, "other");
    wxTheApp->SetTopWindow(other);
    EXPECT_TRUE(Drop({Copy("photo.png", "photo.png")}));
    EXPECT_EQ(Status(), _("拖入成功"));
    EXPECT_TRUE(frame->WorkingImage().IsOk());
    other->Destroy();
}
