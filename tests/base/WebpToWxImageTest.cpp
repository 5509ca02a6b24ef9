/*
 * Checks decoding WebP data into a wxImage. DecodeWebPFrameIntoImage goes through the
 * demultiplexer and picks one frame of a file. DecodeWebPDataIntoImage decodes a simple file or a
 * bare bitstream. Results are compared with PNG references by SamePicture, and LogCapture collects
 * what is logged. Each failure logs exactly one error line and leaves the image not OK. Oversized
 * canvases must be refused from their headers alone.
 */
#include <gtest/gtest.h>
#include <wx/log.h>

#include <string>
#include <vector>

#include "base/PictureCompare.h"
#include "base/WebpToWxImage.h"
#include "tests/support/PictureCorpus.h"
#include "tests/support/LogCapture.h"

namespace {

// WebPData only points at the string's bytes, so the string must outlive the decode call.
WebPData Data(const std::string& bytes) {
    return WebPData{reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

wxImage Reference(const char* fixture) {
    return wxImage(FixturePath(fixture), wxBITMAP_TYPE_PNG);
}

// The bitstream of a simple WebP file: what follows the RIFF header and the chunk header.
std::string Bitstream(const std::string& file) {
    // 20 bytes are the 12-byte RIFF header ("RIFF", size, "WEBP") plus the 8-byte chunk header
    // (tag and size).
    return file.substr(20);
}

}  // namespace

// Frame 0 of the animation matches the still photo, and frame 1 differs from it. Frames 2 and -1
// do not exist: they fail without any log line and leave the image unset.
TEST(WebpToWxImage, DecodesTheRequestedFrameOnItsOwn) {
    const std::string animation = Fixture("animated.webp");
    wxImage first;
    ASSERT_TRUE(DecodeWebPFrameIntoImage(first, 0, Data(animation)));
    EXPECT_TRUE(SamePicture(first, Reference("photo.png")));

    wxImage second;
    ASSERT_TRUE(DecodeWebPFrameIntoImage(second, 1, Data(animation)));
    EXPECT_TRUE(second.IsOk());
    EXPECT_FALSE(SamePicture(second, first));

    LogCapture log;
    wxImage none;
    EXPECT_FALSE(DecodeWebPFrameIntoImage(none, 2, Data(animation)));
    EXPECT_FALSE(DecodeWebPFrameIntoImage(none, -1, Data(animation)));
    EXPECT_FALSE(none.IsOk());
    EXPECT_TRUE(log.Lines().empty()) << "a missing frame is not logged";
}

// An opaque picture gets neither an alpha channel nor a mask, while a transparent one keeps its
// alpha channel.
TEST(WebpToWxImage, AlphaGoesIntoTheAlphaChannelAndOpaquePicturesHaveNone) {
    wxImage opaque;
    ASSERT_TRUE(DecodeWebPFrameIntoImage(opaque, 0, Data(Fixture("photo.webp"))));
    EXPECT_FALSE(opaque.HasAlpha());
    EXPECT_FALSE(opaque.HasMask());
    EXPECT_TRUE(SamePicture(opaque, Reference("photo.png")));

    wxImage transparent;
    ASSERT_TRUE(DecodeWebPDataIntoImage(transparent, Data(Fixture("alpha.webp"))));
    ASSERT_TRUE(transparent.HasAlpha());
    EXPECT_TRUE(SamePicture(transparent, Reference("alpha.png")));

    // A bare bitstream decodes like the file around it.
    wxImage bare;
    ASSERT_TRUE(DecodeWebPDataIntoImage(bare, Data(Bitstream(Fixture("alpha.webp")))));
    EXPECT_TRUE(SamePicture(bare, transparent));
}

// Each image starts as a valid 3 x 3 picture, so a false IsOk shows that a failure also clears an
// earlier picture. Bitstreams cut to 12 bytes keep a readable header, so they fail in the decoding
// step. The picture with alpha fails in the RGBA path and the opaque one in the RGB path.
TEST(WebpToWxImage, FailuresAreLoggedAsErrorsAndLeaveNoPicture) {
    const std::string opaque = Fixture("photo.webp");
    const std::string transparent = Fixture("alpha.webp");
    struct Case {
        const char* what;
        std::string bytes;
        bool wholeFile;  // through the demultiplexer, or straight to the bitstream decoder
        const char* logged;
    };
    const Case cases[] = {
        {"cut-off file", opaque.substr(0, opaque.size() - 1), true, "WebP: WebPDemux failed."},
        {"not WebP", "RIFF, but only in name", true, "WebP: WebPDemux failed."},
        {"no header", "garbage", false, "WebP: GetFeatures not OK."},
        {"cut-off picture with alpha", Bitstream(transparent).substr(0, 12), false,
         "WebP: WebPDecodeRGBA failed."},
        {"cut-off picture", Bitstream(opaque).substr(0, 12), false,
         "WebP: WebPDecodeRGBInto failed."},
    };
    for (const Case& c : cases) {
        LogCapture log;
        wxImage image(3, 3);
        const bool decoded = c.wholeFile ? DecodeWebPFrameIntoImage(image, 0, Data(c.bytes))
                                         : DecodeWebPDataIntoImage(image, Data(c.bytes));
        EXPECT_FALSE(decoded) << c.what;
        ASSERT_EQ(log.Lines().size(), 1u) << c.what;
        EXPECT_EQ(log.Lines()[0].level, wxLOG_Error) << c.what;
        EXPECT_EQ(log.Lines()[0].text, c.logged) << c.what;
        EXPECT_FALSE(image.IsOk()) << c.what;
    }
}

// The 60000 x 50000 canvas with alpha and animation would need 60000 × 50000 × 4 = 12 billion
// bytes. The only log line expected is "picture too large", so the refusal must come from the
// header, before any pixel buffer is requested.
TEST(WebpToWxImage, RefusesPicturesBeyondTheLimitsBeforeAskingForTheirMemory) {
    // An extended header alone (44 bytes) announcing an animated 60000 x 50000 canvas with
    // alpha: 12 GB of RGBA.
    std::string header = std::string("RIFF\0\0\0\0WEBPVP8X\x0A\0\0\0", 20) + std::string(10, '\0');
    header[20] = 0x12;  // alpha and animation
    // VP8X stores the canvas width and height minus one, as 24-bit little-endian values at bytes
    // 24 and 27.
    corpus::PutLittleEndian(header, 24, 60000 - 1, 3);
    corpus::PutLittleEndian(header, 27, 50000 - 1, 3);
    header += std::string("ANIM\x06\0\0\0", 8) + std::string(6, '\0');
    // The RIFF size at byte 4 counts everything after the first 8 bytes, and the ANIM chunk has
    // just been added, so it is set last.
    corpus::PutLittleEndian(header, 4, static_cast<std::uint32_t>(header.size() - 8), 4);
    // The oversized lossless picture is decoded both as a bare bitstream and as a file, so both
    // entry points must refuse it.
    const std::string square = corpus::LosslessWebPSized(8001, 8000);
    const std::string canvas = corpus::AnimationCanvasSized(16384, 16384);
    struct Case {
        const char* what;
        std::string bytes;
        bool wholeFile;
    };
    const Case cases[] = {
        {"huge extended header, as a bitstream", header, false},
        {"lossless picture over the area", square, false},
        {"the same as a file", square, true},
        {"animation canvas over the area", canvas, true},
    };
    for (const Case& c : cases) {
        LogCapture log;
        wxImage image(3, 3);
        const bool decoded = c.wholeFile ? DecodeWebPFrameIntoImage(image, 0, Data(c.bytes))
                                         : DecodeWebPDataIntoImage(image, Data(c.bytes));
        EXPECT_FALSE(decoded) << c.what;
        EXPECT_FALSE(image.IsOk()) << c.what;
        ASSERT_EQ(log.Lines().size(), 1u) << c.what;
        EXPECT_EQ(log.Lines()[0].text, "WebP: picture too large.") << c.what;
    }
}
