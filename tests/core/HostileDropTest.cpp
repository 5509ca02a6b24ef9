// Hostile files dropped on the window. This file also runs in a plain build (no sanitizer) under
// valgrind and glibc's checking allocator, which see into the libraries the sanitizers do not.
#include <gtest/gtest.h>
#include <wx/colour.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/Translate.h"
#include "core/DroppedPicture.h"
#include "tests/support/BmpFile.h"
#include "tests/support/PictureCorpus.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestPicture.h"

namespace {

using bmp::Stream;

class HostileDrop : public testing::Test {
protected:
    ScopedTempDir folder;

    // Writes the bytes under the given name and drops that single file with WebP accepted; the
    // name's extension picks the format the drop is read as.
    DroppedPicture Drop(const std::string& name, const std::string& bytes) const {
        const std::string path = folder.Path() + "/" + name;
        WriteWholeFile(path, bytes);
        wxArrayString files;
        files.Add(wxString::FromUTF8(path));
        return ReadDroppedFiles(files, true);
    }

    // Every hostile case must end in the same broken-picture status rather than an accepted image.
    // The what text labels the failing case.
    void ExpectRefused(const std::string& name, const std::string& bytes,
                       const std::string& what) const {
        const DroppedPicture dropped = Drop(name, bytes);
        EXPECT_FALSE(dropped.Accepted()) << what;
        EXPECT_EQ(dropped.status, _("错误: 图片异常")) << what;
    }
};

// Where each scan of a JPEG starts (its SOS marker); inside the coded data a 0xFF byte is
// always followed by 0 or a restart marker, so the pair only stands for a marker.
std::vector<std::size_t> ScanStarts(const std::string& jpeg) {
    std::vector<std::size_t> starts;
    for (std::size_t at = jpeg.find("\xFF\xDA"); at != std::string::npos;
         at = jpeg.find("\xFF\xDA", at + 2)) {
        starts.push_back(at);
    }
    return starts;
}

const std::string kEndMarker = "\xFF\xD9";

}  // namespace

TEST_F(HostileDrop, RunLengthBmpsWhoseRunsOrSkipsLeaveThePictureAreRefused) {
    // Three end-of-line escapes (0, 0) move the run-length stream from the bottom row to the top
    // row of the 4 by 4 picture, since BMP rows run bottom-up. The pair 0, 1 is the end-of-bitmap
    // escape.
    const std::string toTopRow = Stream({0, 0, 0, 0, 0, 0});
    const std::string end = Stream({0, 1});
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each case overruns a 4-pixel row, the last row, or the stream itself: a literal of 6, a run
    // of 16, a delta of 5 across or 200 up, and two streams that stop before their end escape.
    const Case cases[] = {
        {"literal past the end of a row", bmp::Rle8(Stream({0, 6, 1, 2, 3, 4, 5, 6}) + end)},
        {"literal of 255 on the top row",
         bmp::Rle8(toTopRow + Stream({0, 255}) + std::string(256, '\x07') + end)},
        {"run past the end of a row", bmp::Rle8(Stream({16, 9}) + end)},
        {"run of 255 on the top row", bmp::Rle8(toTopRow + Stream({255, 9}) + end)},
        {"run on a row after the last", bmp::Rle8(toTopRow + Stream({4, 1, 0, 0, 4, 1}) + end)},
        {"skip past the end of a row", bmp::Rle8(Stream({0, 2, 5, 0, 1, 1}) + end)},
        {"skip past the last row", bmp::Rle8(Stream({0, 2, 0, 200, 1, 1}) + end)},
        {"RLE4 literal past the end of a row",
         bmp::Rle4(Stream({0, 6, 0x12, 0x34, 0x56, 0}) + end)},
        {"RLE4 run past the end of a row", bmp::Rle4(Stream({5, 0x12}) + end)},
        {"stream cut inside a literal", bmp::Rle8(Stream({0, 4, 1, 2}))},
        {"stream without its end", bmp::Rle8(Stream({4, 1, 0, 0}))},
    };
    for (const Case& c : cases) ExpectRefused("runs.bmp", c.bytes, c.what);

    // The same picture written within its bounds is taken.
    const DroppedPicture whole = Drop("runs.bmp", bmp::Rle8(toTopRow + Stream({4, 9}) + end));
    ASSERT_TRUE(whole.Accepted());
    EXPECT_EQ(whole.image.GetSize(), wxSize(4, 4));
    EXPECT_EQ(whole.image.GetRed(3, 0), 9);
}

TEST_F(HostileDrop, ColourIndicesBeyondTheDeclaredTableAreBlack) {
    // Two palette entries are declared, but pixels 2 and 3 use indices 255 and 2, both outside the
    // table.
    BmpSpec spec;
    spec.width = 4;
    spec.height = 1;
    spec.palette = {0xFF0000, 0x00FF00};
    spec.coloursUsed = 2;
    spec.pixels = Stream({0, 1, 255, 2});
    const DroppedPicture dropped = Drop("palette.bmp", bmp::File(spec));
    ASSERT_TRUE(dropped.Accepted());
    const wxImage& image = dropped.image;
    EXPECT_EQ(wxColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0)), *wxRED);
    EXPECT_EQ(wxColour(image.GetRed(1, 0), image.GetGreen(1, 0), image.GetBlue(1, 0)), *wxGREEN);
    for (int x : {2, 3}) {
        EXPECT_EQ(wxColour(image.GetRed(x, 0), image.GetGreen(x, 0), image.GetBlue(x, 0)), *wxBLACK)
            << x;
    }
}

TEST_F(HostileDrop, SmallFilesAnnouncingHugePicturesAreRefused) {
    using namespace corpus;
    // The progressive JPEG keeps its data, but its frame header is patched to claim 10000 by
    // 10000, with two big-endian bytes for each side.
    std::string progressive = Fixture("progressive.jpg");
    const std::size_t at = JpegFrameSizeAt(progressive);
    PutBigEndian(progressive, at, 10000, 2);
    PutBigEndian(progressive, at + 2, 10000, 2);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"progressive.jpg", progressive},
        {"photo.png", PngSized(10000, 10000)},
        {"over-the-area.png", PngSized(8001, 8000)},
        {"empty-runs.bmp", bmp::Rle8(Stream({0, 1}), 10000, 10000)},
        {"photo.webp", LosslessWebPSized(10000, 10000)},
    };
    for (const Case& c : cases) {
        // Each file stays under 2000 bytes, so the refusal must rest on the declared size, not on
        // how much data there is.
        EXPECT_LT(c.bytes.size(), 2000u) << c.name;
        ExpectRefused(c.name, c.bytes, c.name);
    }
}

TEST_F(HostileDrop, JpegsCutShortAreRefusedEvenWithAnEndMarker) {
    const std::string progressive = Fixture("progressive.jpg");
    const std::vector<std::size_t> scans = ScanStarts(progressive);
    // At least four scan starts are needed so that the first and the second-to-last scan, where
    // the cuts below land, are different scans.
    ASSERT_GE(scans.size(), 4u);
    const std::string baseline = Fixture("photo.jpg");
    const std::size_t scan = ScanStarts(baseline).at(0);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each cut file still ends with an end-of-image marker, so only the missing scan data can show
    // that it is short.
    const Case cases[] = {
        {"progressive, cut inside a later scan",
         progressive.substr(0, scans[scans.size() - 2] + 30) + kEndMarker},
        {"progressive, cut inside the first scan",
         progressive.substr(0, scans[0] + 30) + kEndMarker},
        {"baseline, cut early in its scan", baseline.substr(0, scan + 40) + kEndMarker},
        {"baseline, cut late in its scan", baseline.substr(0, baseline.size() - 60) + kEndMarker},
    };
    for (const Case& c : cases) ExpectRefused("cut.jpg", c.bytes, c.what);
}

TEST_F(HostileDrop, WholeProgressiveAndCmykJpegsAreTaken) {
    const wxImage photo(FixturePath("photo.png"), wxBITMAP_TYPE_PNG);
    for (const char* fixture : {"progressive.jpg", "cmyk.jpg"}) {
        const DroppedPicture dropped = Drop(fixture, Fixture(fixture));
        ASSERT_TRUE(dropped.Accepted()) << fixture;
        EXPECT_EQ(dropped.status, _("拖入成功")) << fixture;
        ASSERT_EQ(dropped.image.GetSize(), photo.GetSize()) << fixture;
        EXPECT_LT(MeanDifference(dropped.image, photo), 8) << fixture;
    }
}

TEST_F(HostileDrop, PngsWhoseChunksRunPastTheEndAreRefused) {
    const std::string png = Fixture("photo.png");
    // The PNG signature is 8 bytes and the IHDR chunk is 25 (length, type, 13 data bytes, CRC), so
    // the inserted chunk follows the header at once.
    const std::size_t afterHeader = 8 + 25;
    // An ancillary chunk claiming 1.9 GB right after the header: the toolkit's reader does not
    // notice the end of the file, and libpng skipped "through" it for seconds.
    const std::string claim = png.substr(0, afterHeader) + std::string("\x73\x73\x73\x73rnDm", 8) +
                              "ssss" + png.substr(afterHeader);
    ExpectRefused("claim.png", claim, "chunk claiming 1.9 GB");
    // Dropping the last 12 bytes removes the IEND chunk, which carries no data.
    ExpectRefused("no-end.png", png.substr(0, png.size() - 12), "no end chunk");

    // Bytes after IEND do not stop the picture being taken, so a trailing remainder alone is no
    // reason to refuse.
    const DroppedPicture trailing = Drop("trailing.png", png + "bytes after the end chunk");
    EXPECT_TRUE(trailing.Accepted());
}
