/*
 * Tests ExportMultipleSizes, which writes a square picture as origin.png, a set of square PNGs, a
 * 32-pixel icon and a multi-size icon, and returns a translated status. The files go into
 * PictaroExport/MultiForms under the program folder. The fixture points that folder at a scratch
 * directory, lists what was written, and reads files back through wxImage or through ImageMagick's
 * convert and identify, run as separate processes. Pixels are checked against a nearest-neighbour
 * sampling worked out here, against ScaleForIconSet, and against raw icon header bytes.
 */
#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <cstdint>
#include <set>
#include <string>

#include "base/AreaScale.h"
#include "base/NearestScale.h"
#include "core/ProgramPaths.h"
#include "base/Translate.h"
#include "core/MultiSizeExport.h"
#include "base/PictureCompare.h"
#include "tests/support/TestPicture.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TestFolders.h"

namespace {

// The twelve files of the set and the multi-size icon.
const std::set<wxString> kIconSet = {"origin.png",  "Size16.png",  "Size32.png",    "Size36.png",
                                     "Size48.png",  "Size64.png",  "Size72.png",    "Size96.png",
                                     "Size128.png", "Size256.png", "Size512.png",   "favicon32.ico",
                                     "icon.ico"};

class MultiSizeExportTest : public testing::Test {
protected:
    ScopedTempDir folder;
    ProgramPaths paths;

    void SetUp() override { paths.programFolder = folder.Path(); }
    wxString Output() const { return paths.programFolder + "/PictaroExport/MultiForms"; }
    wxString PathOf(const wxString& name) const { return Output() + "/" + name; }
    wxImage Load(const wxString& name) const { return wxImage(PathOf(name)); }

    // Returns the base names of all files under the output folder. An absent folder gives an empty
    // set, and folders themselves are not listed.
    std::set<wxString> Written() const {
        wxArrayString files;
        if (wxDirExists(Output())) wxDir::GetAllFiles(Output(), &files);
        std::set<wxString> names;
        for (const wxString& file : files) names.insert(file.AfterLast('/'));
        return names;
    }

    // A fresh copy of the file made by ImageMagick, the independent reader and scaler.
    wxImage ImageMagick(const std::vector<std::string>& operations, const std::string& input) {
        // PNG32: forces RGBA output so alpha is kept whatever the input. The file is removed after
        // reading, so a later failed run cannot return stale pixels.
        const std::string output = folder.Path() + "/magick.png";
        std::vector<std::string> command = {"convert", PathOf(input).ToStdString()};
        command.insert(command.end(), operations.begin(), operations.end());
        command.push_back("PNG32:" + output);
        EXPECT_EQ(RunProcess(command).exitCode, 0);
        wxImage image(output, wxBITMAP_TYPE_PNG);
        wxRemoveFile(output);
        return image;
    }
};

// The source index under the centre of target pixel i.
int Under(int i, int target, int source) {
    // Rounds (i + 1/2) * source / target down in integers; the 64-bit product keeps (2i + 1) *
    // source from overflowing. For i = 1, target 96, source 600: 3 * 600 / 192 = 9.375, so 9.
    return int((2 * std::int64_t{i} + 1) * source / (2 * target));
}

// Checks every pixel of a square result against the source pixel under its centre, using the width
// for both axes. Alpha is compared only when the source has it.
bool IsNearestScaling(const wxImage& scaled, const wxImage& source) {
    const int side = scaled.GetWidth();
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int sx = Under(x, side, source.GetWidth());
            const int sy = Under(y, side, source.GetHeight());
            if (scaled.GetRed(x, y) != source.GetRed(sx, sy) ||
                scaled.GetGreen(x, y) != source.GetGreen(sx, sy) ||
                scaled.GetBlue(x, y) != source.GetBlue(sx, sy) ||
                (source.HasAlpha() && scaled.GetAlpha(x, y) != source.GetAlpha(sx, sy))) {
                return false;
            }
        }
    }
    return true;
}

// Reads count bytes from at, lowest byte first. The loop starts at the highest byte so each shift
// makes room for the next lower one, e.g. 0x20, 0x20 gives 0x2020.
std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

TEST_F(MultiSizeExportTest, WritesTheFilesEachScaledNearestNeighbourFromOrigin) {
    const wxBitmap workingImage(TestPicture(600, 600, true));
    EXPECT_EQ(ExportMultipleSizes(workingImage, paths), _("多重已导出, 从导出位置查看"));
    EXPECT_EQ(Written(), kIconSet);

    const wxImage origin = Load("origin.png");
    EXPECT_TRUE(SamePicture(origin, workingImage.ConvertToImage()));
    for (int side : IconSetSides()) {
        const wxImage scaled = Load(wxString::Format("Size%d.png", side));
        ASSERT_EQ(scaled.GetSize(), wxSize(side, side));
        EXPECT_TRUE(IsNearestScaling(scaled, origin)) << side;
    }
    // A few pixels worked out by hand: the centre of target pixel i lies over source pixel
    // (i + 1/2) * 600 / side.
    const wxImage size96 = Load("Size96.png");
    // For i = 1 on 96, x is 9; row 0 maps to 1 * 600 / 192 = 3.125, so 3.
    EXPECT_EQ(size96.GetRed(1, 0), origin.GetRed(9, 3));
    EXPECT_EQ(size96.GetAlpha(1, 0), origin.GetAlpha(9, 3));
    const wxImage size16 = Load("Size16.png");
    // For i = 15 on 16: 31 * 600 / 32 = 581.25, so 581.
    EXPECT_EQ(size16.GetBlue(15, 15), origin.GetBlue(581, 581));
    // For i = 511 on 512: 1023 * 600 / 1024 is about 599.4, so the last column, 599.
    EXPECT_EQ(Load("Size512.png").GetGreen(511, 0), origin.GetGreen(599, 0));

    // ImageMagick's point filter samples the same pixels.
    for (int side : {512, 36}) {
        // The trailing ! makes ImageMagick ignore the aspect ratio and produce exactly this size.
        const std::string geometry = std::to_string(side) + "x" + std::to_string(side) + "!";
        EXPECT_TRUE(
            SamePicture(ImageMagick({"-filter", "point", "-resize", geometry}, "origin.png"),
                        Load(wxString::Format("Size%d.png", side))))
            << side;
    }
}

// Exactly the pixels of Size32.png, at 32 bits with alpha also for an opaque picture: fewer bits
// would make the writer squeeze the colours of a screen capture into a palette.
TEST_F(MultiSizeExportTest, TheIconHoldsTheSize32PictureAsOneBitmapEntry) {
    for (const bool alpha : {true, false}) {
        ASSERT_EQ(ExportMultipleSizes(wxBitmap(TestPicture(64, 64, alpha)), paths),
                  _("多重已导出, 从导出位置查看"));
        const ProcessResult identify =
            RunProcess({"identify", "-format", "%w %h\n", PathOf("favicon32.ico").ToStdString()});
        EXPECT_EQ(identify.output, "32 32\n") << "one entry";

        const std::string icon = ReadWholeFile(PathOf("favicon32.ico").ToStdString());
        // Leaves room for the 6-byte icon header, one 16-byte directory entry and a 40-byte bitmap
        // header.
        ASSERT_GT(icon.size(), 6u + 16u + 40u);
        // Offset 4 of the icon header is the entry count; offsets 6 and 7 are the first entry's
        // width and height bytes.
        EXPECT_EQ(LittleEndian(icon, 4, 2), 1u) << "entries";
        EXPECT_EQ(LittleEndian(icon, 6, 2), 32u | 32u << 8) << "width and height";
        // Offset 12 of the first entry holds where its image data starts. There, a header size of
        // 40 marks a bitmap header, whose bit count sits 14 bytes in.
        const std::uint32_t dib = LittleEndian(icon, 18, 4);
        EXPECT_EQ(LittleEndian(icon, dib, 4), 40u) << "a bitmap, not an embedded PNG";
        EXPECT_EQ(LittleEndian(icon, dib + 14, 2), 32u) << "bits per pixel";

        wxImage read = ImageMagick({}, "favicon32.ico");
        const wxImage size32 = Load("Size32.png");
        // For the opaque picture the read-back may still carry an alpha channel. It is dropped so
        // that only colours are compared with Size32.png.
        if (!alpha && read.HasAlpha()) read.ClearAlpha();
        EXPECT_TRUE(SamePicture(read, size32)) << "alpha " << alpha;
    }
}

TEST_F(MultiSizeExportTest, ASinglePixelIsRepeatedToEverySize) {
    wxImage dot(1, 1);
    dot.SetRGB(0, 0, 200, 100, 50);
    ASSERT_EQ(ExportMultipleSizes(wxBitmap(dot), paths), _("多重已导出, 从导出位置查看"));
    for (int side : IconSetSides()) {
        const wxImage scaled = Load(wxString::Format("Size%d.png", side));
        ASSERT_EQ(scaled.GetSize(), wxSize(side, side));
        // CountColours stops counting once it passes 2, so a result of 1 means the single pixel
        // filled the whole side.
        EXPECT_EQ(scaled.CountColours(2), 1u) << side;
        EXPECT_EQ(scaled.GetRed(side - 1, side - 1), 200) << side;
    }
}

TEST_F(MultiSizeExportTest, ASecondRunReplacesTheSetAndLeavesOtherFiles) {
    ASSERT_EQ(ExportMultipleSizes(wxBitmap(TestPicture(100, 100, false)), paths),
              _("多重已导出, 从导出位置查看"));
    // A file that is not part of the set is placed in the output folder to show that a second run
    // leaves it alone.
    WriteWholeFile(PathOf("notes.txt").ToStdString(), "mine");
    const wxBitmap second(TestPicture(40, 40, true));
    ASSERT_EQ(ExportMultipleSizes(second, paths), _("多重已导出, 从导出位置查看"));
    EXPECT_TRUE(SamePicture(Load("origin.png"), second.ConvertToImage()));
    // The second picture has alpha and the first did not, so alpha in the largest size shows it
    // was rewritten from the new picture.
    EXPECT_TRUE(Load("Size512.png").HasAlpha());
    EXPECT_EQ(ReadWholeFile(PathOf("notes.txt").ToStdString()), "mine");
}

TEST_F(MultiSizeExportTest, RefusedPicturesWriteNothing) {
    EXPECT_EQ(ExportMultipleSizes(wxBitmap(), paths), _("错误: 图片异常请先截图"));
    EXPECT_EQ(ExportMultipleSizes(wxBitmap(TestPicture(600, 599, false)), paths),
              _("错误: 多重导出只适用正方图形, 请用正方模式截图"));
    // Neither refusal creates even the parent export folder.
    EXPECT_FALSE(wxDirExists(paths.programFolder + "/PictaroExport"));

    // A folder whose place is taken by a file cannot be made.
    WriteWholeFile(folder.Path() + "/PictaroExport", "not a folder");
    EXPECT_EQ(ExportMultipleSizes(wxBitmap(TestPicture(8, 8, false)), paths),
              _("错误: 创建路径失败"));
}

TEST_F(MultiSizeExportTest, AFailedWriteIsReportedAfterEveryOtherFileIsWritten) {
    // A folder named Size64.png blocks that one write. It holds no files, so Written leaves it
    // out, and the count shows the other twelve files were still written.
    ASSERT_TRUE(wxFileName::Mkdir(PathOf("Size64.png"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    EXPECT_EQ(ExportMultipleSizes(wxBitmap(TestPicture(50, 50, false)), paths),
              _("错误: 保存图片失败"));
    EXPECT_EQ(Written().size(), kIconSet.size() - 1);
    EXPECT_EQ(Load("Size96.png").GetSize(), wxSize(96, 96));
}

// Seven sizes in one file, the 256 one as PNG; each entry is the program's own scaling of
// origin.png, read back by ImageMagick.
TEST_F(MultiSizeExportTest, TheMultiSizeIconHoldsEverySizeOfEitherScaling) {
    for (const IconScaling scaling : {IconScaling::Nearest, IconScaling::Smooth}) {
        ASSERT_EQ(ExportMultipleSizes(wxBitmap(TestPicture(300, 300, true)), paths, scaling),
                  _("多重已导出, 从导出位置查看"));
        const ProcessResult identify =
            RunProcess({"identify", "-format", "%w %h\n", PathOf("icon.ico").ToStdString()});
        EXPECT_EQ(identify.output, "16 16\n24 24\n32 32\n48 48\n64 64\n128 128\n256 256\n");
        const std::string icon = ReadWholeFile(PathOf("icon.ico").ToStdString());
        // The seventh directory entry starts at 6 + 16 * 6, and 12 bytes in is its data offset. A
        // PNG image begins with one byte and then the letters PNG, hence the check one byte past
        // that offset.
        const std::uint32_t last = LittleEndian(icon, 6 + 16 * 6 + 12, 4);
        EXPECT_EQ(icon.substr(last + 1, 3), "PNG") << "the 256 entry";

        const wxImage origin = Load("origin.png");
        for (std::size_t i = 0; i < IconFileSides().size(); ++i) {
            const int side = IconFileSides()[i];
            // The [i] suffix makes ImageMagick read entry i, so the entries must follow the order
            // of IconFileSides.
            const wxImage read = ImageMagick({}, "icon.ico[" + std::to_string(i) + "]");
            EXPECT_TRUE(SamePicture(read, ScaleForIconSet(origin, side, scaling))) << side;
        }
        // The set's own sizes follow the same choice.
        EXPECT_TRUE(SamePicture(Load("Size32.png"), ScaleForIconSet(origin, 32, scaling)));
    }
}

TEST_F(MultiSizeExportTest, SmoothScalingAveragesBelowTheOriginalAndRepeatsAboveIt) {
    const wxImage stripes = TestPicture(64, 64, false);
    // Going down from 64 to 16, Smooth averages by area. Going up to 128, it repeats pixels
    // nearest-neighbour. Nearest samples nearest-neighbour in both directions.
    EXPECT_TRUE(SamePicture(ScaleForIconSet(stripes, 16, IconScaling::Smooth),
                            ScaleByArea(stripes, 16, 16)));
    EXPECT_TRUE(SamePicture(ScaleForIconSet(stripes, 128, IconScaling::Smooth),
                            ScaleNearest(stripes, 128, 128)));
    EXPECT_TRUE(SamePicture(ScaleForIconSet(stripes, 16, IconScaling::Nearest),
                            ScaleNearest(stripes, 16, 16)));
}
