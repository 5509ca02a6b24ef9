/*
 * Loads embedded images by resource name and checks what they decode to. It checks the size of
 * each named picture, gets an invalid image for an unknown name, checks the exact grey
 * checkerboard of the background and the opaque frame of the pointer, and decodes the help
 * animation as a GIF with several frames.
 */
#include <gtest/gtest.h>

#include <wx/gifdecod.h>
#include <wx/mstream.h>

#include "resources/EmbeddedResources.h"
#include "resources/ResourceImages.h"

TEST(ResourceImages, PicturesHaveTheirSizes) {
    struct Case {
        const char* name;
        int width;
        int height;
    };
    const Case cases[] = {{"ICON_16", 16, 16},        {"ICON_32", 32, 32},
                          {"ICON_64", 64, 64},        {"ICON_128", 128, 128},
                          {"ICON_256", 256, 256},     {"IDB_SideImage", 118, 226},
                          {"IDB_BACKGROUND", 32, 32}, {"IDC_POINTER", 32, 32}};
    for (const Case& c : cases) {
        const wxImage image = LoadResourceImage(c.name);
        ASSERT_TRUE(image.IsOk()) << c.name;
        EXPECT_EQ(image.GetSize(), wxSize(c.width, c.height)) << c.name;
    }
    EXPECT_FALSE(LoadResourceImage("NO_SUCH_RESOURCE").IsOk());
}

TEST(ResourceImages, BackgroundIsTheEightPixelCheckerboard) {
    const wxImage background = LoadResourceImage("IDB_BACKGROUND");
    ASSERT_TRUE(background.IsOk());
    EXPECT_FALSE(background.HasAlpha());
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Squares 8 pixels wide alternate between 102 and 153. At (9,0) the sum 1 + 0 is odd,
            // which gives 153.
            const unsigned char grey = ((x / 8 + y / 8) % 2 == 0) ? 102 : 153;
            ASSERT_EQ(background.GetRed(x, y), grey) << x << "," << y;
            ASSERT_EQ(background.GetGreen(x, y), grey);
            ASSERT_EQ(background.GetBlue(x, y), grey);
        }
    }
}

TEST(ResourceImages, PointerIsAnOutlineOfTheSampledPatch) {
    const wxImage pointer = LoadResourceImage("IDC_POINTER");
    ASSERT_TRUE(pointer.HasAlpha());
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Only the outermost ring of pixels is opaque, and its red channel must be 0. Every
            // inner pixel has alpha 0.
            const bool edge = x == 0 || y == 0 || x == 31 || y == 31;
            ASSERT_EQ(pointer.GetAlpha(x, y), edge ? 255 : 0) << x << "," << y;
            if (edge) {
                ASSERT_EQ(pointer.GetRed(x, y), 0);
            }
        }
    }
}

TEST(ResourceImages, HelpAnimationIsAnAnimatedGif) {
    const ResourceBytes gif = FindEmbeddedResource("IDR_HELPGIF");
    ASSERT_NE(gif.data, nullptr);
    // The decoder reads the raw embedded bytes through a memory stream. Finding more than one
    // frame shows the animation is intact.
    wxMemoryInputStream stream(gif.data, gif.size);
    wxGIFDecoder decoder;
    ASSERT_TRUE(decoder.Load(stream));
    EXPECT_EQ(decoder.GetAnimationSize(), wxSize(144, 80));
    EXPECT_GT(decoder.GetFrameCount(), 1u);
}
