/*
 * Feeds DecodeBmp files built by the bmp test helpers and compares the decoded colours pixel by
 * pixel. Decode passes a string's bytes straight to the decoder, Colours flattens the RGB data
 * into 0xRRGGBB values top row first, and Bytes writes raw pixel values at a given byte width
 * through bmp::Put. The tests cover each depth and both row orders, alpha detection in 32-bit
 * files, run-length streams, and files the decoder must refuse.
 */
#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/BmpDecoder.h"
#include "base/PictureCompare.h"
#include "tests/support/BmpFile.h"
#include "tests/support/PictureCorpus.h"

namespace {

using bmp::Stream;

wxImage Decode(const std::string& bytes) {
    return DecodeBmp(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

// The picture's colours as 0xRRGGBB, row by row from the top.
std::vector<std::uint32_t> Colours(const wxImage& image) {
    // wxImage keeps three RGB bytes per pixel with alpha held apart, so p steps by 3 and alpha
    // never enters these values.
    std::vector<std::uint32_t> colours;
    const unsigned char* p = image.GetData();
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i, p += 3) {
        colours.push_back((std::uint32_t{p[0]} << 16) | (p[1] << 8) | p[2]);
    }
    return colours;
}

std::string Bytes(std::initializer_list<std::uint32_t> values, int size) {
    std::string bytes;
    for (std::uint32_t value : values) bmp::Put(bytes, value, size);
    return bytes;
}

const std::uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, W = 0xFFFFFF, K = 0;

}  // namespace

TEST(BmpDecoder, DecodesEveryPixelLayoutRowsUpAndDown) {
    struct Case {
        const char* what;
        BmpSpec spec;
        std::vector<std::uint32_t> expected;  // top row first
    };
    // 3 x 2 pictures: rows of three pixels need padding at every depth.
    const std::vector<std::uint32_t> rgb = {R, G, B, W, K, R};
    const std::vector<std::uint32_t> palette = {K, R, G, B, W};
    // With a positive height the first stored row is the bottom one. In the 1-bit case the byte
    // 0x20 gives indices 0, 0, 1, so B, B, W on the bottom row, and 0xA0 gives 1, 0, 1, so W, B, W
    // on top. Each row is padded to four bytes: nine bytes of 24-bit pixels take three filler
    // bytes, and six of 16-bit take two. In the last case the red mask is the low byte, so the
    // stored B constant decodes as red.
    const Case cases[] = {
        {"1 bit",
         {3, 2, 1, 0, {B, W}, 0, {}, Stream({0x20, 0, 0, 0, 0xA0, 0, 0, 0})},
         {W, B, W, B, B, W}},
        {"4 bits", {3, 2, 4, 0, palette, 5, {}, Stream({0x40, 0x10, 0, 0, 0x12, 0x30, 0, 0})}, rgb},
        {"8 bits", {3, 2, 8, 0, palette, 5, {}, Stream({4, 0, 1, 0, 1, 2, 3, 0})}, rgb},
        {"24 bits",
         {3, 2, 24, 0, {}, 0, {}, Bytes({W, K, R}, 3) + "xxx" + Bytes({R, G, B}, 3) + "xxx"},
         {R, G, B, W, K, R}},
        {"24 bits top-down",
         {3, -2, 24, 0, {}, 0, {}, Bytes({R, G, B}, 3) + "xxx" + Bytes({W, K, R}, 3)},
         rgb},
        {"16 bits 5-5-5",
         {3,
          2,
          16,
          0,
          {},
          0,
          {},
          Bytes({0x7FFF, 0, 0x7C00}, 2) + "xx" + Bytes({0x7C00, 0x03E0, 0x001F}, 2)},
         rgb},
        {"16 bits 5-6-5",
         {3,
          2,
          16,
          3,
          {},
          0,
          {0xF800, 0x07E0, 0x001F},
          Bytes({0xFFFF, 0, 0xF800}, 2) + "xx" + Bytes({0xF800, 0x07E0, 0x001F}, 2)},
         rgb},
        {"32 bits", {3, 2, 32, 0, {}, 0, {}, Bytes({W, K, R, R, G, B}, 4)}, rgb},
        {"32 bits, fields",
         {3, 2, 32, 3, {}, 0, {0xFF, 0xFF00, 0xFF0000}, Bytes({W, K, B, B, G, R}, 4)},
         rgb},
    };
    // Every case must come out 3x2 with no alpha channel.
    for (const Case& c : cases) {
        const wxImage image = Decode(bmp::File(c.spec));
        ASSERT_TRUE(image.IsOk()) << c.what;
        EXPECT_EQ(image.GetSize(), wxSize(3, 2)) << c.what;
        EXPECT_FALSE(image.HasAlpha()) << c.what;
        EXPECT_EQ(Colours(image), c.expected) << c.what;
    }
}

// The decoder must agree with the toolkit's own BMP reader on the same fixture, and with a PNG of
// the same photo.
TEST(BmpDecoder, DecodesLikeTheToolkitOnAWellFormedFile) {
    const std::string file = Fixture("photo.bmp");
    wxMemoryInputStream stream(file.data(), file.size());
    const wxImage toolkit(stream, wxBITMAP_TYPE_BMP);
    EXPECT_TRUE(SamePicture(Decode(file), toolkit));
    EXPECT_TRUE(SamePicture(Decode(file), wxImage(FixturePath("photo.png"), wxBITMAP_TYPE_PNG)));
}

// The first pixel's top byte is 0x80, so the file has alpha while its colours still read as plain
// R and G; once bit fields give no alpha mask, the same bytes yield no alpha channel.
TEST(BmpDecoder, FourthByteIsAlphaOnlyWhenSomePixelUsesIt) {
    BmpSpec spec{2, 1, 32, 0, {}, 0, {}, Bytes({0x80FF0000, 0xFF00FF00}, 4)};
    wxImage image = Decode(bmp::File(spec));
    ASSERT_TRUE(image.HasAlpha());
    EXPECT_EQ(image.GetAlpha(0, 0), 0x80);
    EXPECT_EQ(image.GetAlpha(1, 0), 0xFF);
    EXPECT_EQ(Colours(image), (std::vector<std::uint32_t>{R, G}));

    spec.compression = 3;
    spec.masks = {0xFF0000, 0xFF00, 0xFF};  // no alpha field
    EXPECT_FALSE(Decode(bmp::File(spec)).HasAlpha());
}

TEST(BmpDecoder, RunLengthStreamsFillTheirPixelsAndLeaveSkippedOnesBlack) {
    // Bottom row: a run of one 17, then a literal 34 51 68 (odd, so padded); end of row; skip
    // 2 right and 1 up; a run of two 85; end.
    const wxImage rle8 =
        Decode(bmp::Rle8(Stream({1, 17, 0, 3, 34, 51, 68, 0, 0, 0, 0, 2, 2, 1, 2, 85, 0, 1})));
    ASSERT_TRUE(rle8.IsOk());
    // The expected greys assume index n decodes to n in each channel.
    const std::uint32_t g = 0x010101;
    EXPECT_EQ(Colours(rle8), (std::vector<std::uint32_t>{
                                 K, K, K, K,                     // top row
                                 K, K, 85 * g, 85 * g,           // after the skip
                                 K, K, K, K,                     // skipped
                                 17 * g, 34 * g, 51 * g, 68 * g  // bottom row
                             }));

    // RLE4: a run alternates its two nibbles; a literal of three takes two bytes.
    const wxImage rle4 = Decode(bmp::Rle4(Stream({4, 0x1F, 0, 0, 0, 3, 0x23, 0x40, 0, 1})));
    ASSERT_TRUE(rle4.IsOk());
    const std::uint32_t s = 0x111111;  // the 16-grey table's step
    EXPECT_EQ(Colours(rle4), (std::vector<std::uint32_t>{
                                 K, K, K, K,                    //
                                 K, K, K, K,                    //
                                 2 * s, 3 * s, 4 * s, K,        //
                                 1 * s, 15 * s, 1 * s, 15 * s,  //
                             }));
}

TEST(BmpDecoder, RefusesFilesThatDoNotHoldTheirPicture) {
    // A 3x2 24-bit picture needs 12 bytes per row, so 24 in all. 21 bytes hold every pixel and
    // lack only the last row's padding, which is accepted, while 20 bytes do not hold every pixel.
    BmpSpec cut{3, 2, 24, 0, {}, 0, {}, std::string(12 + 8, 'x')};  // second row one pixel short
    BmpSpec unpadded{3, 2, 24, 0, {}, 0, {}, std::string(12 + 9, 'x')};
    BmpSpec shortPalette{2, 1, 8, 0, {R, G}, 200, {}, Stream({0, 1, 0, 0})};  // 200 declared
    BmpSpec oddDepth{2, 1, 7, 0, {}, 0, {}, Stream({0, 0, 0, 0})};
    BmpSpec fieldsOnPalette{2, 1, 8, 3, {R, G}, 0, {1, 2, 4}, Stream({0, 1, 0, 0})};
    BmpSpec topDownRuns{4, -4, 8, 1, bmp::GreyPalette(256), 0, {}, Stream({4, 1, 0, 1})};
    BmpSpec huge{16385, 1, 24, 0, {}, 0, {}, std::string(64, 'x')};
    EXPECT_FALSE(Decode(bmp::File(cut)).IsOk());
    EXPECT_TRUE(Decode(bmp::File(unpadded)).IsOk());
    EXPECT_FALSE(Decode(bmp::File(shortPalette)).IsOk());
    EXPECT_FALSE(Decode(bmp::File(oddDepth)).IsOk());
    EXPECT_FALSE(Decode(bmp::File(fieldsOnPalette)).IsOk());
    EXPECT_FALSE(Decode(bmp::File(topDownRuns)).IsOk());
    EXPECT_FALSE(Decode(bmp::File(huge)).IsOk());
    // An 8001 by 8000 run-length file is refused even though its stream ends the picture at once.
    EXPECT_FALSE(Decode(bmp::Rle8(Stream({0, 1}), 8001, 8000)).IsOk());
    EXPECT_FALSE(Decode("BM").IsOk());
}
