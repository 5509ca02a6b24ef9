/*
 * Checks EnlargedBox and ShrunkBox, which move a crop box one rung up or down a ladder of sizes
 * for each crop mode and give an empty optional for a mode they do not know.
 */
#include <gtest/gtest.h>

#include "base/BoxLadder.h"

namespace {

// One table row: a box in a mode and what each direction must return.
struct Step {
    int mode;
    BoxSize from;
    BoxSize enlarged;
    BoxSize shrunk;
};

}  // namespace

TEST(BoxLadder, StepsThroughTheLaddersOfEachMode) {
    // A box off the rungs snaps to the next rung, so 17x17 goes to 32 or 16, and past either end
    // the box stays. A square-mode 300x200 becomes square on its larger or smaller side.
    // Horizontal rungs are 16:9 and vertical rungs are 9:16.
    const Step steps[] = {
        {kCropSquare, {512, 512}, {1024, 1024}, {256, 256}},
        {kCropSquare, {1024, 1024}, {2048, 2048}, {512, 512}},
        {kCropSquare, {2048, 2048}, {2048, 2048}, {1024, 1024}},
        {kCropSquare, {16, 16}, {32, 32}, {16, 16}},
        {kCropSquare, {17, 17}, {32, 32}, {16, 16}},
        {kCropSquare, {3000, 3000}, {3000, 3000}, {2048, 2048}},
        {kCropSquare, {300, 200}, {300, 300}, {200, 200}},
        {kCropSquare, {300, 300}, {512, 512}, {256, 256}},
        {kCropSquare, {5, 5}, {16, 16}, {5, 5}},
        {kCropHorizontal, {200, 500}, {320, 180}, {160, 90}},
        {kCropHorizontal, {1500, 20}, {1500, 20}, {1280, 720}},
        {kCropHorizontal, {160, 90}, {320, 180}, {160, 90}},
        {kCropHorizontal, {100, 100}, {160, 90}, {100, 100}},
        {kCropVertical, {500, 700}, {720, 1280}, {360, 640}},
        {kCropVertical, {720, 1280}, {720, 1280}, {360, 640}},
        {kCropVertical, {90, 160}, {180, 320}, {90, 160}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "mode " << s.mode << " from " << s.from.width << "x"
                                        << s.from.height);
        EXPECT_EQ(EnlargedBox(s.mode, s.from), s.enlarged);
        EXPECT_EQ(ShrunkBox(s.mode, s.from), s.shrunk);
    }
}

TEST(BoxLadder, UnknownModeDoesNothing) {
    EXPECT_FALSE(EnlargedBox(3, {100, 100}).has_value());
    EXPECT_FALSE(ShrunkBox(-1, {100, 100}).has_value());
}
