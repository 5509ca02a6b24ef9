/*
 * Tests the transparency helpers. ClearPickedColours gives alpha 0 to pixels whose every channel
 * lies within offset of some picked colour, and 255 to all others. It is compared with
 * ClearPickedColoursOneByOne on random pictures built to sit near the edges of those boxes.
 * MakePickedColoursTransparent returns a new picture with alpha, also clears the mask colour, and
 * leaves its input without alpha. DistinctColours lists each colour once, in the order first met.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "base/Transparency.h"

namespace {

// Channel values crowd around the ends and the middle, so that offsets reach past 0 and 255 and
// many pixels fall just inside or just outside a tolerance box.
std::uint8_t Clamp(int value) {
    // Offsets past the ends are pulled back into 0..255, which piles values up at 0 and 255.
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

std::uint8_t CrowdedChannel(std::mt19937& random) {
    const int anchors[] = {0, 3, 128, 252, 255};
    // Each channel lands within 12 of 0, 3, 128, 252 or 255, then is clamped.
    const int anchor = anchors[std::uniform_int_distribution<int>(0, 4)(random)];
    return Clamp(anchor + std::uniform_int_distribution<int>(-12, 12)(random));
}

// Half the pixels lie near the edge of some picked colour's box, where a fault would show.
wxImage RandomPicture(std::mt19937& random, int width, int height, const std::vector<Rgb>& picked,
                      int offset) {
    // picked must hold at least one colour, which every caller here gives.
    std::uniform_int_distribution<std::size_t> which(0, picked.size() - 1);
    // Each channel moves up to two beyond the offset either way, so pixels fall just inside and
    // just outside the inclusive box.
    std::uniform_int_distribution<int> edge(-offset - 2, offset + 2);
    wxImage picture(width, height, false);
    unsigned char* rgb = picture.GetData();
    // Data is packed RGB, three bytes a pixel, so rgb steps by 3. Odd indices copy a near-picked
    // colour and even ones take crowded channels.
    for (int i = 0; i < width * height; ++i, rgb += 3) {
        if (i % 2) {
            const Rgb& near = picked[which(random)];
            rgb[0] = Clamp(near.red + edge(random));
            rgb[1] = Clamp(near.green + edge(random));
            rgb[2] = Clamp(near.blue + edge(random));
        } else {
            for (int c = 0; c < 3; ++c) rgb[c] = CrowdedChannel(random);
        }
    }
    // InitAlpha gives the picture an alpha channel that the helpers write into and Alpha reads.
    picture.InitAlpha();
    return picture;
}

// Spread over the whole range, or close together as a pick of one backdrop gives them.
std::vector<Rgb> RandomColours(std::mt19937& random, std::size_t count, bool clustered) {
    // Clustered colours lie within 8 of (5, 128, 250), so their boxes overlap.
    std::uniform_int_distribution<int> near(-8, 8);
    std::vector<Rgb> colours(count);
    for (Rgb& c : colours) {
        if (clustered) {
            c = {Clamp(5 + near(random)), Clamp(128 + near(random)), Clamp(250 + near(random))};
        } else {
            c = {CrowdedChannel(random), CrowdedChannel(random), CrowdedChannel(random)};
        }
    }
    return colours;
}

std::vector<unsigned char> Alpha(const wxImage& image) {
    const unsigned char* alpha = image.GetAlpha();
    // Copies width * height bytes, so the image must already have alpha.
    return {alpha, alpha + image.GetWidth() * image.GetHeight()};
}

wxImage OnePixel(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    wxImage pixel(1, 1, false);
    pixel.SetRGB(0, 0, r, g, b);
    return pixel;
}

}  // namespace

TEST(Transparency, TableGivesTheSameAlphaAsTestingEveryColour) {
    // A fixed seed draws the same pictures on every run, so a failure can be replayed.
    std::mt19937 random(20240206);
    for (bool clustered : {false, true}) {
        for (std::size_t colourCount : {1u, 17u, 1024u}) {
            for (int offset : {0, 1, 10, 100}) {
                const std::vector<Rgb> colours = RandomColours(random, colourCount, clustered);
                // An odd size leaves pixels over after the groups that are tested together.
                const wxImage picture = RandomPicture(random, 97, 61, colours, offset);
                // Each helper works on its own copy, so neither sees alpha written by the other.
                wxImage fast = picture.Copy();
                wxImage reference = picture.Copy();
                ClearPickedColours(fast, colours, offset);
                ClearPickedColoursOneByOne(reference, colours, offset);
                const std::vector<unsigned char> expected = Alpha(reference);
                ASSERT_EQ(Alpha(fast), expected)
                    << colourCount << (clustered ? " clustered" : " spread") << " colours, offset "
                    << offset;
                // The fixture must exercise both outcomes, or the comparison proves nothing.
                if (offset <= 10) {
                    EXPECT_NE(std::count(expected.begin(), expected.end(), 0), 0);
                    EXPECT_NE(std::count(expected.begin(), expected.end(), 255), 0);
                }
            }
        }
    }
}

TEST(Transparency, OffsetIsAnInclusiveBoxAroundEachPickedColour) {
    struct Case {
        Rgb picked;
        int offset;
        Rgb pixel;
        bool cleared;
    };
    // The box is inclusive on every channel. Offset 10 around 100 takes 90 to 110, and a pixel one
    // step beyond in any single channel stays opaque. Near the ends the box is clamped: 250 with
    // offset 10 reaches 255, and 5 reaches down to 0. With offset 100 around black, 100 is in and
    // 101 is out.
    const Case cases[] = {
        {{100, 100, 100}, 0, {100, 100, 100}, true},
        {{100, 100, 100}, 0, {101, 100, 100}, false},
        {{100, 100, 100}, 10, {110, 90, 100}, true},
        {{100, 100, 100}, 10, {111, 100, 100}, false},
        {{100, 100, 100}, 10, {100, 100, 89}, false},
        {{250, 5, 128}, 10, {255, 0, 138}, true},  // bounds clamped at the ends
        {{0, 0, 0}, 100, {100, 100, 100}, true},
        {{0, 0, 0}, 100, {100, 101, 100}, false},
    };
    for (const Case& c : cases) {
        const wxImage result = MakePickedColoursTransparent(
            OnePixel(c.pixel.red, c.pixel.green, c.pixel.blue), {c.picked}, c.offset);
        ASSERT_TRUE(result.HasAlpha());
        EXPECT_EQ(result.GetAlpha(0, 0), c.cleared ? 0 : 255)
            << int(c.pixel.red) << "," << int(c.pixel.green) << "," << int(c.pixel.blue)
            << " offset " << c.offset;
    }
}

TEST(Transparency, ResultKeepsColoursAndAddsAlphaFromTheMask) {
    // Pixel 1 matches the mask colour, so it clears even with no picked colours; pixel 0 stays
    // opaque and keeps its colour.
    wxImage picture(2, 1, false);
    picture.SetRGB(0, 0, 10, 20, 30);
    picture.SetRGB(1, 0, 1, 2, 3);
    picture.SetMaskColour(1, 2, 3);
    const wxImage result = MakePickedColoursTransparent(picture, {}, 0);
    ASSERT_TRUE(result.HasAlpha());
    EXPECT_EQ(result.GetAlpha(0, 0), 255);
    EXPECT_EQ(result.GetAlpha(1, 0), 0);
    EXPECT_EQ(result.GetRed(0, 0), 10);
    EXPECT_FALSE(picture.HasAlpha());
}

TEST(Transparency, DistinctColoursKeepReadingOrder) {
    wxImage sample(3, 2, false);
    const Rgb pixels[] = {{9, 9, 9}, {1, 2, 3}, {9, 9, 9}, {4, 5, 6}, {1, 2, 3}, {0, 0, 0}};
    // Pixel i goes to column i % 3, row i / 3, in reading order. The repeats of (9, 9, 9) and (1,
    // 2, 3) appear only at their first position in the result.
    for (int i = 0; i < 6; ++i)
        sample.SetRGB(i % 3, i / 3, pixels[i].red, pixels[i].green, pixels[i].blue);
    const std::vector<Rgb> expected = {{9, 9, 9}, {1, 2, 3}, {4, 5, 6}, {0, 0, 0}};
    EXPECT_EQ(DistinctColours(sample), expected);
}
