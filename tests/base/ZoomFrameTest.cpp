#include <gtest/gtest.h>

#include "base/ZoomFrame.h"

namespace {

// A picture whose every pixel tells its position: red = x, green = y.
wxImage PositionPicture(int width, int height) {
    wxImage picture(width, height, false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.SetRGB(x, y, x, y, 7);
    }
    return picture;
}

}  // namespace

TEST(ZoomFrame, ZoomKeepsTwoDecimalsAndAFloor) {
    const float notch = WheelZoomChange(120, 120, false);
    const float ctrlNotch = WheelZoomChange(-120, 120, true);
    EXPECT_FLOAT_EQ(notch, 0.01f);
    EXPECT_FLOAT_EQ(ctrlNotch, -0.1f);

    float zoom = NextZoom(0.21f, -notch);
    EXPECT_FLOAT_EQ(zoom, 0.20f);
    zoom = NextZoom(zoom, -notch);
    EXPECT_FLOAT_EQ(zoom, 0.20f);
    EXPECT_FLOAT_EQ(NextZoom(0.25f, ctrlNotch), 0.20f);
    EXPECT_FLOAT_EQ(NextZoom(1.0f, -ctrlNotch), 1.1f);

    // Many small steps do not drift away from two decimals.
    zoom = 1.0f;
    for (int i = 0; i < 71; ++i) zoom = NextZoom(zoom, -notch);
    EXPECT_EQ(ZoomPercent(zoom), 29);
}

TEST(ZoomFrame, FrameShowsThePictureMagnifiedAndPanned) {
    const wxImage picture = PositionPicture(40, 30);
    const wxImage same = FrameZoomedPicture(picture, 1.0f, {0, 0}, {16, 9});
    ASSERT_EQ(same.GetSize(), wxSize(16, 9));
    EXPECT_EQ(same.GetRed(15, 8), 15);
    EXPECT_EQ(same.GetAlpha(15, 8), 255);

    const wxImage doubled = FrameZoomedPicture(picture, 2.0f, {3, 1}, {20, 20});
    EXPECT_EQ(doubled.GetAlpha(5, 1), 0);  // left of the panned picture
    EXPECT_EQ(doubled.GetAlpha(6, 1), 0);  // above it
    EXPECT_EQ(doubled.GetAlpha(6, 2), 255);
    EXPECT_EQ(doubled.GetRed(6, 2), 0);
    EXPECT_EQ(doubled.GetRed(9, 5), 1);
    EXPECT_EQ(doubled.GetGreen(9, 5), 1);
}

TEST(ZoomFrame, BelowOneThePictureShrinksIntoTheFrame) {
    const wxImage picture = PositionPicture(40, 30);
    const wxImage half = FrameZoomedPicture(picture, 0.5f, {2, 4}, {30, 30});
    ASSERT_EQ(half.GetSize(), wxSize(30, 30));
    EXPECT_EQ(half.GetAlpha(1, 4), 0);
    EXPECT_EQ(half.GetAlpha(2, 4), 255);
    EXPECT_EQ(half.GetAlpha(21, 18), 255);  // 20 × 15 shrunk picture ends here
    EXPECT_EQ(half.GetAlpha(22, 18), 0);
    EXPECT_EQ(half.GetAlpha(21, 19), 0);
    // Shrunk pixel 10 shows the source pixel under its centre, column 21.
    EXPECT_EQ(half.GetRed(12, 4), 21);

    // A picture that shrinks to nothing leaves the frame clear instead of failing.
    const wxImage tiny = FrameZoomedPicture(PositionPicture(3, 3), 0.2f, {0, 0}, {4, 4});
    ASSERT_TRUE(tiny.IsOk());
    EXPECT_EQ(tiny.GetAlpha(0, 0), 0);
}
