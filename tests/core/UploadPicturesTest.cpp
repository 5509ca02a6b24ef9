/*
 * Checks that WriteUploadPictures writes a PNG and a JPEG of a picture into the config folder and
 * returns the same bytes it wrote, and that it fails when that folder does not exist. Decode loads
 * bytes back into a wxImage, and Jpeg encodes a copy of a picture at a chosen JPEG quality, so the
 * written JPEG can be compared byte for byte.
 */
#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <cstring>

#include "core/ProgramPaths.h"
#include "core/UploadPictures.h"
#include "tests/support/TestFolders.h"
#include "tests/support/TestPicture.h"

namespace {

// Loads the bytes through a memory stream and ignores the load result, so a failed decode only
// shows up in the caller's later checks.
wxImage Decode(const std::string& bytes, wxBitmapType type) {
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage image;
    image.LoadFile(stream, type);
    return image;
}

std::string Jpeg(const wxImage& picture, int quality) {
    // Works on a copy so that setting the quality option leaves the caller's picture unchanged,
    // since the same picture is encoded again at another quality.
    wxImage copy = picture.Copy();
    copy.SetOption(wxIMAGE_OPTION_QUALITY, quality);
    wxMemoryOutputStream stream;
    copy.SaveFile(stream, wxBITMAP_TYPE_JPEG);
    // Sizes the string from the stream length and copies the whole buffer out, giving the exact
    // encoded byte sequence.
    std::string bytes(stream.GetLength(), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

}  // namespace

TEST(UploadPictures, WritesThePngAndAQuality50JpegWhoseBytesAreSent) {
    ScopedTempDir folder;
    ProgramPaths paths;
    paths.configFolder = folder.Path();
    // A square and a non-square size, so swapped width and height cannot pass unnoticed.
    for (const wxSize size : {wxSize(256, 256), wxSize(640, 360)}) {
        const wxImage picture = TestPicture(size.x, size.y, false);
        UploadPictures pictures;
        ASSERT_TRUE(WriteUploadPictures(picture, paths, pictures));
        EXPECT_EQ(paths.UploadPngFile(), folder.Path() + "/TmpToUpload.png");
        EXPECT_EQ(ReadWholeFile(paths.UploadPngFile().ToStdString()), pictures.png);
        EXPECT_EQ(ReadWholeFile(paths.UploadJpegFile().ToStdString()), pictures.jpeg);

        const wxImage png = Decode(pictures.png, wxBITMAP_TYPE_PNG);
        ASSERT_EQ(png.GetSize(), size);
        // PNG is lossless, so the decoded RGB bytes must equal the source's. At 3 bytes a pixel,
        // 256x256 compares 196608 bytes.
        EXPECT_EQ(std::memcmp(png.GetData(), picture.GetData(), size.x * size.y * 3), 0);
        EXPECT_EQ(Decode(pictures.jpeg, wxBITMAP_TYPE_JPEG).GetSize(), size);
        // Re-encoding at quality 50 must give identical bytes and quality 75 must differ, which
        // ties the upload JPEG to quality 50 and not just to any JPEG.
        EXPECT_EQ(pictures.jpeg, Jpeg(picture, 50));
        EXPECT_NE(pictures.jpeg, Jpeg(picture, 75));
    }
}

TEST(UploadPictures, FailsWithoutTheFolder) {
    ScopedTempDir folder;
    ProgramPaths paths;
    // A subfolder that was never created, so writing into it must fail and the call must return
    // false.
    paths.configFolder = folder.Path() + "/gone";
    UploadPictures pictures;
    EXPECT_FALSE(WriteUploadPictures(TestPicture(256, 256, false), paths, pictures));
}
