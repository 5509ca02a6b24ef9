/*
 * Exports a working image as a PNG into the export folder below a temporary program folder. It
 * checks the file's name, colour type and pixels, and the returned status text, including each
 * failure message.
 */
#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "core/ProgramPaths.h"
#include "base/Translate.h"
#include "base/PictureCompare.h"
#include "core/SingleExport.h"
#include "tests/support/TestPicture.h"
#include "tests/support/TestFolders.h"

namespace {

class SingleExportTest : public testing::Test {
protected:
    ScopedTempDir folder;
    ProgramPaths paths;

    void SetUp() override { paths.programFolder = folder.Path() + "/program"; }
    wxString ExportFolder() const { return paths.programFolder + "/PictaroExport"; }
};

}  // namespace

TEST_F(SingleExportTest, WritesTheWorkingImageUnchangedAndReportsItsSizeAndName) {
    wxImage captured = TestPicture(300, 200, false);
    // Has an alpha channel that is fully opaque, and the case below expects an RGB file from it.
    captured.InitAlpha();  // a screen capture's channel, opaque everywhere
    struct Case {
        const char* stamp;
        wxImage picture;
        int colourType;  // of the PNG file: 2 RGB, 6 RGBA
    };
    const Case cases[] = {
        {"20240524_105600.37", TestPicture(300, 200, true), 6},
        {"20240524_105600.5", TestPicture(300, 200, false), 2},
        {"20240524_105600.512", captured, 2},
    };
    for (const Case& c : cases) {
        const wxBitmap workingImage(c.picture);
        const wxString status = ExportSingleImageStamped(workingImage, paths, c.stamp);
        EXPECT_TRUE(status.EndsWith(wxString("(300, 200)-Image_") + c.stamp + ".png")) << status;
        EXPECT_EQ(status.Find(_("错误")), wxNOT_FOUND) << status;

        const wxString path = ExportFolder() + "/Image_" + c.stamp + ".png";
        // Byte 25 of a PNG is the IHDR colour type, after 8 signature bytes, 4 length, 4 chunk
        // type, 4 width, 4 height and 1 bit depth.
        EXPECT_EQ(ReadWholeFile(path.ToStdString()).at(25), c.colourType) << c.stamp;
        wxImage expected = workingImage.ConvertToImage();
        // An RGB file has no alpha, so the expected image drops its channel before the pixels are
        // compared.
        if (c.colourType == 2 && expected.HasAlpha()) expected.ClearAlpha();
        EXPECT_TRUE(SamePicture(wxImage(path, wxBITMAP_TYPE_PNG), expected)) << c.stamp;
    }
}

TEST_F(SingleExportTest, NamesTheFileWithTheCurrentTimeStamp) {
    const wxString status = ExportSingleImage(wxBitmap(TestPicture(20, 10, false)), paths);
    wxArrayString files;
    wxDir::GetAllFiles(ExportFolder(), &files);
    ASSERT_EQ(files.size(), 1u);
    const wxString name = files[0].AfterLast('/');
    // The stamp has eight digits, an underscore and six digits, then a fraction after the dot.
    EXPECT_TRUE(name.Matches("Image_????????_??????.*.png")) << name;
    EXPECT_TRUE(status.EndsWith("(20, 10)-" + name)) << status;
}

TEST_F(SingleExportTest, FailuresEachHaveTheirMessage) {
    const wxBitmap picture(TestPicture(8, 8, false));
    EXPECT_EQ(ExportSingleImageStamped(wxBitmap(), paths, "1"), _("错误: 图片异常请先截图"));

    // A folder whose place is taken by a file cannot be made.
    WriteWholeFile(paths.programFolder.ToStdString(), "not a folder");
    EXPECT_EQ(ExportSingleImageStamped(picture, paths, "2"), _("错误: 创建路径失败"));
    wxRemoveFile(paths.programFolder);

    // A folder where the file should go makes saving fail after the folders already exist.
    ASSERT_TRUE(
        wxFileName::Mkdir(ExportFolder() + "/Image_3.png", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    EXPECT_EQ(ExportSingleImageStamped(picture, paths, "3"), _("错误: 保存图片失败"));
}
