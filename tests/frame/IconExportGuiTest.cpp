/*
 * Captures a picture window from the screen, exports the set of sizes made from the capture, and
 * checks the 32-pixel icon against Size32.png. The comparison is done by ImageMagick's compare,
 * and the icon's header is then read by hand to check its bit depth.
 */
#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <cstdint>
#include <string>

#include "core/ProgramPaths.h"
#include "platform/ScreenCapture.h"
#include "core/MultiSizeExport.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TestFolders.h"

// The icon set made from a screen capture, read back by an independent reader.

namespace {

// Reads count bytes from position at, least significant first: bytes 28 00 00 00 give 40.
std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Like most of a desktop: few colours, in flat areas and thin lines.
wxImage FewColours(int side) {
    wxImage image(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The shade is constant over 7 by 5 blocks and stays from 0 to 59. At x = 7, y = 0 it
            // is 37, giving red 151, green 126, blue 130.
            const int shade = ((x / 7) * 37 + (y / 5) * 101) % 60;
            image.SetRGB(x, y, 40 + shade * 3, 200 - shade * 2, 90 + (shade % 7) * 20);
        }
    }
    return image;
}

}  // namespace

TEST(IconExportTest, TheIconOfAScreenCaptureHoldsExactlyTheSize32Picture) {
    const wxImage picture = FewColours(200);
    auto* target = new PictureWindow(picture, wxPoint(700, 300));
    const wxBitmap capture = CaptureScreenRect(target->ScreenRect());
    target->Destroy();
    ASSERT_TRUE(capture.IsOk());

    ScopedTempDir folder;
    ProgramPaths paths;
    paths.programFolder = folder.Path();
    ExportMultipleSizes(capture, paths);
    const std::string output = folder.Path() + "/PictaroExport/MultiForms/";
    const ProcessResult compared = RunProcess(
        {"sh", "-c",
         "compare -metric AE '" + output + "favicon32.ico' '" + output + "Size32.png' null: 2>&1"});
    EXPECT_EQ(compared.output, "0") << "pixels of the icon that differ from Size32.png";
    const std::string icon = ReadWholeFile(output + "favicon32.ico");
    // An icon has a 6-byte header and a 16-byte entry for each image, and a 40-byte bitmap header
    // follows the first entry's data offset.
    ASSERT_GT(icon.size(), 6u + 16u + 40u);
    // The first directory entry stores its image's data offset at byte 12 of the entry, which is
    // 18 from the start of the file.
    const std::uint32_t dib = LittleEndian(icon, 18, 4);
    // In the bitmap header, the bit count comes after the 4-byte size, 4-byte width, 4-byte height
    // and 2-byte planes fields, at offset 14.
    EXPECT_EQ(LittleEndian(icon, dib + 14, 2), 32u) << "bits per pixel";
}
