/*
 * Checks ScaleByArea against hand-worked pixels. Picture builds an image with an alpha channel
 * from a row-major pixel list, the scaler shrinks or copies it, and PixelsOf reads the result back
 * in the same order, so one equality compares whole pictures. An image without alpha reads back as
 * opaque, so the same Pixel lists describe both kinds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/AreaScale.h"

namespace {

struct Pixel {
    int red, green, blue, alpha;
    bool operator==(const Pixel& other) const {
        return red == other.red && green == other.green && blue == other.blue &&
               alpha == other.alpha;
    }
};

// The list must hold width·height pixels; entry i lands at column i % width, row i / width, so
// with width 4 entry 5 is (1, 1).
wxImage Picture(int width, int height, const std::vector<Pixel>& pixels) {
    wxImage picture(width, height);
    picture.SetAlpha();
    for (int i = 0; i < width * height; ++i) {
        picture.SetRGB(i % width, i / width, pixels[i].red, pixels[i].green, pixels[i].blue);
        picture.SetAlpha(i % width, i / width, pixels[i].alpha);
    }
    return picture;
}

// Alpha reads as 255 when the image has no alpha channel.
std::vector<Pixel> PixelsOf(const wxImage& picture) {
    std::vector<Pixel> pixels;
    for (int y = 0; y < picture.GetHeight(); ++y) {
        for (int x = 0; x < picture.GetWidth(); ++x) {
            pixels.push_back({picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y),
                              picture.HasAlpha() ? picture.GetAlpha(x, y) : 255});
        }
    }
    return pixels;
}

}  // namespace

// Each expected pixel worked out by hand from the covered areas.
TEST(AreaScale, EachPixelIsTheAlphaWeightedAverageOfWhatItCovers) {
    struct Case {
        const char* name;
        int width, height;
        std::vector<Pixel> source;
        int toWidth, toHeight;
        std::vector<Pixel> expected;
    };
    const Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255}, clearGreen{0, 255, 0, 0};
    // In the clear-pixels case alpha is (255 + 0) / 2 = 127.5, rounded to 128, while the colour
    // comes from red alone; when every pixel is clear there is no weight, so green is the plain
    // (255 + 55) / 2 = 155.
    const Case cases[] = {
        {"2x2 blocks",
         4, 2,
         {{0, 0, 0, 255}, {10, 20, 30, 255}, red, red, {1, 1, 1, 255}, {2, 2, 2, 255}, blue, red},
         2, 1,
         {{3, 6, 8, 255}, {191, 0, 64, 255}}},  // 3.25 -> 3, 5.75 -> 6, 8.25 -> 8; 191.25, 63.75
        {"thirds", 3, 1, {{0, 0, 0, 255}, {90, 90, 90, 255}, {30, 30, 30, 255}}, 2, 1,
         {{30, 30, 30, 255}, {50, 50, 50, 255}}},  // (0·2 + 90) / 3, (90 + 30·2) / 3
        {"clear pixels lend no colour", 2, 1, {red, clearGreen}, 1, 1, {{255, 0, 0, 128}}},
        {"all clear keeps the plain average", 2, 1, {clearGreen, {0, 55, 0, 0}}, 1, 1,
         {{0, 155, 0, 0}}},
        {"same size is a copy", 2, 1, {red, blue}, 2, 1, {red, blue}},
    };
    // ASSERT ends the test at the first wrong size, before PixelsOf compares lists of different
    // lengths.
    for (const Case& c : cases) {
        const wxImage scaled = ScaleByArea(Picture(c.width, c.height, c.source), c.toWidth, c.toHeight);
        ASSERT_EQ(scaled.GetSize(), wxSize(c.toWidth, c.toHeight)) << c.name;
        EXPECT_EQ(PixelsOf(scaled), c.expected) << c.name;
    }
}

// A uniform 6x6 shrunk to 4x4 must stay uniform and gain no alpha channel; an empty image gives an
// invalid result, not a 4x4 one.
TEST(AreaScale, AnOpaquePictureStaysWithoutAlpha) {
    wxImage plain(6, 6);
    plain.SetRGB(wxRect(0, 0, 6, 6), 40, 50, 60);
    const wxImage scaled = ScaleByArea(plain, 4, 4);
    EXPECT_FALSE(scaled.HasAlpha());
    EXPECT_EQ(PixelsOf(scaled), std::vector<Pixel>(16, Pixel{40, 50, 60, 255}));
    EXPECT_FALSE(ScaleByArea(wxImage(), 4, 4).IsOk());
}
