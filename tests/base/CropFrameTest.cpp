/*
 * Tests the crop helpers. InitialCropRect sizes a rectangle from a box's ratio so that it spans
 * the picture's shorter side. SlideCrop moves that rectangle by pointer movement and returns the
 * moved crop together with an updated pointer anchor. CropPicture cuts the picture only when the
 * rectangle lies wholly inside it. The slide test feeds each returned crop and anchor into the
 * next call, so its steps form one continuous drag.
 */
#include <gtest/gtest.h>

#include "base/CropFrame.h"

namespace {

// Only the width and height matter here, as the ratio; the origin stays at zero.
SelectionRect Box(int width, int height) {
    return SelectionRect{0, 0, width, height};
}

}  // namespace

TEST(CropFrame, RectangleSpansTheShorterSideWithTheBoxRatio) {
    struct Case {
        wxSize picture;
        SelectionRect box;
        wxRect expected;
    };
    // Worked case: a 300x100 picture with a 16:9 box keeps height 100 and gets width 100 * 16 / 9
    // = 177.7, cut to 177. A zero side in the box gives an empty rectangle.
    const Case cases[] = {
        {{300, 100}, Box(1, 1), {0, 0, 100, 100}},
        {{100, 300}, Box(1, 1), {0, 0, 100, 100}},
        {{300, 100}, Box(16, 9), {0, 0, 177, 100}},  // 177.7 truncated
        {{100, 300}, Box(9, 16), {0, 0, 100, 177}},
        {{300, 100}, Box(4, 1), {0, 0, 400, 100}},  // longer than the picture
        {{300, 100}, Box(0, 5), {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InitialCropRect(c.picture, c.box), c.expected)
            << c.picture.x << "x" << c.picture.y;
    }
}

TEST(CropFrame, SlidesAlongTheLongerSideOnlyAndStopsAtTheEdges) {
    const wxSize wide(300, 100);
    // On a 300x100 picture a 1:1 box gives a 100x100 square at x 0, free to slide from x 0 to x
    // 200.
    wxRect crop = InitialCropRect(wide, Box(1, 1));
    wxPoint last(10, 10);
    struct Step {
        wxPoint pointer;
        int x;
    };
    // Past the right edge the rectangle waits until the pointer is back over the point where
    // it held it; the same past the left edge; vertical movement never counts.
    const Step steps[] = {{{60, 80}, 50},  {{1000, 10}, 200}, {{990, 10}, 200}, {{160, 10}, 150},
                          {{-900, 10}, 0}, {{5, 10}, 0},      {{30, -50}, 20}};
    // The anchor advances only as far as the rectangle really moved. Pointer 1000 moves the square
    // 150 to the edge, so the anchor becomes 210. Pointer 990 then moves nothing, and pointer 160
    // moves it back 50 to x 150.
    for (const Step& step : steps) {
        const CropDrag drag = SlideCrop(crop, wide, last, step.pointer);
        crop = drag.crop;
        last = drag.last;
        EXPECT_EQ(crop, wxRect(step.x, 0, 100, 100)) << step.pointer.x << "," << step.pointer.y;
    }

    const wxSize tall(100, 300);
    // On a tall picture the square slides vertically. Pointer y 250 would move it 250 but it stops
    // at 200, so the anchor's y is 200, while its x simply follows the pointer.
    const CropDrag down = SlideCrop(InitialCropRect(tall, Box(1, 1)), tall, {0, 0}, {70, 250});
    EXPECT_EQ(down.crop, wxRect(0, 200, 100, 100));
    EXPECT_EQ(down.last, wxPoint(70, 200));
}

TEST(CropFrame, CropIsValidOnlyInsideThePicture) {
    // The true argument clears the picture to black. The one coloured pixel at column 150 lands at
    // (50, 50) in a crop starting at x 100.
    wxImage picture(300, 100, true);
    picture.SetRGB(150, 50, 1, 2, 3);
    const wxImage part = CropPicture(picture, wxRect(100, 0, 100, 100));
    ASSERT_TRUE(part.IsOk());
    EXPECT_EQ(part.GetSize(), wxSize(100, 100));
    EXPECT_EQ(part.GetBlue(50, 50), 3);

    // A 400-wide rectangle, one starting left of the picture, and an empty one each give an
    // invalid image.
    EXPECT_FALSE(CropPicture(picture, InitialCropRect(picture.GetSize(), Box(4, 1))).IsOk());
    EXPECT_FALSE(CropPicture(picture, wxRect(-100, 0, 400, 100)).IsOk());
    EXPECT_FALSE(CropPicture(picture, wxRect()).IsOk());
}
