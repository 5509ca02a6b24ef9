/*
 * Tests ReadPictureHeader, which reads width and height from a PNG, JPEG, BMP or WebP file held in
 * memory and reports ok only for the format it is asked to read, and tests PictureSizeAllowed.
 * JPEG cases insert an APP1 segment after the fixture's start marker. They show that marker-like
 * bytes inside a segment are neither taken as the file's end nor as its frame header.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/PictureHeader.h"
#include "tests/support/PictureCorpus.h"

namespace {

PictureHeader Read(const std::string& bytes, PictureFormat format) {
    return ReadPictureHeader(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                             format);
}

// The fixture with an APP1 segment right after its start marker.
std::string JpegWithSegment(const std::string& payload) {
    // The length field counts its own two bytes plus the payload, written big-endian in 16 bits,
    // so payloads must stay below 65534 bytes. The fixture's two start-marker bytes come first,
    // then the segment, then the rest.
    const std::string jpeg = Fixture("photo.jpg");
    const std::size_t length = payload.size() + 2;
    const std::string segment =
        std::string("\xFF\xE1", 2) + char(length >> 8) + char(length) + payload;
    return jpeg.substr(0, 2) + segment + jpeg.substr(2);
}

}  // namespace

TEST(PictureHeader, SizeLimitsHoldOnEachSideAndOnTheArea) {
    struct Case {
        std::int64_t width;
        std::int64_t height;
        bool allowed;
    };
    // Each side may be at most 16384, and the area is capped too. 16384x3906 = 63,995,904 and
    // 8000x8000 = 64,000,000 pass, while 16384x3907 = 64,012,288 and 8001x8000 = 64,008,000 fail.
    // Zero or negative sides fail, and 64-bit sides keep the products exact.
    const Case cases[] = {
        {1, 1, true},      {16384, 3906, true}, {16384, 3907, false},  {16385, 1, false},
        {1, 16385, false}, {8000, 8000, true},  {8001, 8000, false},   {10000, 10000, false},
        {0, 30, false},    {40, -30, false},    {16384, 16384, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PictureSizeAllowed(c.width, c.height), c.allowed) << c.width << "x" << c.height;
    }
}

TEST(PictureHeader, ReadsTheSizeOfEveryFormat) {
    // Every fixture is 40x30, so the lossy-alpha and animated WebP layouts must give the same size
    // as the plain one.
    const std::pair<const char*, PictureFormat> cases[] = {
        {"photo.png", PictureFormat::Png},         {"photo.jpg", PictureFormat::Jpeg},
        {"photo.bmp", PictureFormat::Bmp},         {"photo.webp", PictureFormat::WebP},
        {"lossy-alpha.webp", PictureFormat::WebP}, {"animated.webp", PictureFormat::WebP},
    };
    for (const auto& [fixture, format] : cases) {
        const PictureHeader header = Read(Fixture(fixture), format);
        EXPECT_TRUE(header.ok) << fixture;
        EXPECT_EQ(header.width, 40) << fixture;
        EXPECT_EQ(header.height, 30) << fixture;
    }
    // A PNG read as JPEG and a JPEG read as None both fail, so the format argument decides how the
    // bytes are read.
    EXPECT_FALSE(Read(Fixture("photo.png"), PictureFormat::Jpeg).ok);
    EXPECT_FALSE(Read(Fixture("photo.jpg"), PictureFormat::None).ok);
}

TEST(PictureHeader, AJpegIsWholeOnlyWhenItsOwnEndMarkerFollowsTheScan) {
    const std::string jpeg = Fixture("photo.jpg");
    EXPECT_TRUE(Read(jpeg, PictureFormat::Jpeg).ok);
    // Dropping the last two bytes removes the end marker, so the file counts as cut.
    EXPECT_FALSE(Read(jpeg.substr(0, jpeg.size() - 2), PictureFormat::Jpeg).ok);

    // A thumbnail inside a metadata segment carries markers of its own.
    const std::string thumbnail = std::string("Exif\0\0\xFF\xD8\xFF\xDA\x00\x02\xFF\xD9", 14);
    // Had the reader taken the thumbnail's end marker as the file's own, the cut copy on the next
    // line would still read as whole.
    const std::string withThumbnail = JpegWithSegment(thumbnail);
    EXPECT_TRUE(Read(withThumbnail, PictureFormat::Jpeg).ok);
    EXPECT_FALSE(Read(withThumbnail.substr(0, withThumbnail.size() - 2), PictureFormat::Jpeg).ok);

    // The size comes from the frame header, not from a marker-like pair inside a segment.
    const PictureHeader header =
        Read(JpegWithSegment(std::string("\xFF\xC0\x00\x11\x08\x7F\xFF", 7)), PictureFormat::Jpeg);
    EXPECT_EQ(header.width, 40);
    EXPECT_EQ(header.height, 30);
}

TEST(PictureHeader, BmpHeightsStoredTopDownAndOldHeadersGiveTheirSize) {
    std::string topDown = Fixture("photo.bmp");
    // Offset 22 holds the BMP height. A negative height stores rows top-down, and the reader
    // reports its absolute value, 30.
    corpus::PutLittleEndian(topDown, 22, static_cast<std::uint32_t>(-30), 4);
    PictureHeader header = Read(topDown, PictureFormat::Bmp);
    EXPECT_TRUE(header.ok);
    EXPECT_EQ(header.height, 30);

    // A 26-byte file with the 12-byte core header: the header size sits at offset 14, and the
    // 16-bit width and height at 18 and 20.
    std::string core(26, '\0');
    core[0] = 'B';
    core[1] = 'M';
    corpus::PutLittleEndian(core, 14, 12, 4);
    corpus::PutLittleEndian(core, 18, 300, 2);
    corpus::PutLittleEndian(core, 20, 200, 2);
    header = Read(core, PictureFormat::Bmp);
    EXPECT_TRUE(header.ok);
    EXPECT_EQ(header.width, 300);
    EXPECT_EQ(header.height, 200);
}
