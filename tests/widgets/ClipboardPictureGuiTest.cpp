#include <gtest/gtest.h>
#include <wx/clipbrd.h>

#include <string>

#include "base/PictureCompare.h"
#include "base/Translate.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/GuiWait.h"
#include "tests/support/PictureCorpus.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestPicture.h"
#include "widgets/ClipboardPicture.h"

namespace {

// Another program owns the clipboard: xclip serves the bytes under the given type, and stays
// behind to do so; it must not hold our output pipe open.
void OfferOnClipboard(const std::string& bytes, const std::string& type) {
    ScopedTempDir folder;
    const std::string file = folder.Path() + "/offered";
    WriteWholeFile(file, bytes);
    ASSERT_EQ(
        RunProcess(
            {"sh", "-c", "xclip -selection clipboard -t " + type + " -i '" + file + "' >/dev/null"})
            .exitCode,
        0);
    // Let the toolkit hear that the clipboard is no longer ours, if it was.
    PumpEvents(300);
}

std::string PngBytes(const wxImage& picture) {
    ScopedTempDir folder;
    const std::string file = folder.Path() + "/picture.png";
    picture.SaveFile(file, wxBITMAP_TYPE_PNG);
    return ReadWholeFile(file);
}

}  // namespace

TEST(ClipboardPicture, TakesAPngWithinTheLimits) {
    const wxImage picture = TestPicture(40, 30, true);
    OfferOnClipboard(PngBytes(picture), "image/png");
    const DroppedPicture pasted = ReadClipboardPicture();
    ASSERT_TRUE(pasted.Accepted());
    EXPECT_EQ(pasted.status, _("从剪切板复制成功"));
    EXPECT_TRUE(SamePicture(pasted.image, picture));
}

TEST(ClipboardPicture, RefusesHugeAndDamagedPngsLikeADrop) {
    const std::string png = Fixture("photo.png");
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"10000 x 10000 in a few hundred bytes", corpus::PngSized(10000, 10000)},
        {"over the area limit", corpus::PngSized(8001, 8000)},
        {"cut short", png.substr(0, png.size() / 2)},
        {"not a PNG at all", "Not a picture, only some text.\n"},
    };
    for (const Case& c : cases) {
        OfferOnClipboard(c.bytes, "image/png");
        const DroppedPicture pasted = ReadClipboardPicture();
        EXPECT_FALSE(pasted.Accepted()) << c.what;
        EXPECT_EQ(pasted.status, _("错误: 图片异常")) << c.what;
    }
}

TEST(ClipboardPicture, NothingThereWhenTheClipboardHoldsNoPng) {
    OfferOnClipboard("hello", "UTF8_STRING");
    DroppedPicture pasted = ReadClipboardPicture();
    EXPECT_FALSE(pasted.Accepted());
    EXPECT_TRUE(pasted.status.empty());

    // A picture offered only in a format that is not ours to decode is not handed over either.
    OfferOnClipboard(Fixture("photo.bmp"), "image/bmp");
    pasted = ReadClipboardPicture();
    EXPECT_FALSE(pasted.Accepted());
    EXPECT_TRUE(pasted.status.empty());
}

TEST(ClipboardPicture, ReadsBackWhatThisProgramPutOnTheClipboard) {
    const wxImage picture = TestPicture(24, 16, false);
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(picture)));
    wxTheClipboard->Close();
    const DroppedPicture pasted = ReadClipboardPicture();
    ASSERT_TRUE(pasted.Accepted());
    EXPECT_TRUE(SamePixels(pasted.image, picture));
}
