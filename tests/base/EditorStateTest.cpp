/*
 * Drives EditorState through its modes on a gradient picture and checks what ConfirmedPicture
 * gives in each: nothing in view mode, the crop rectangle's sub-image in crop mode, a scaled and
 * panned render of box size in zoom mode, and an alpha channel from picked colours in transparent
 * mode. The state is given a picture and a box before any mode is entered. Entering a mode again
 * resets its zoom, pan or crop.
 */
#include <gtest/gtest.h>

#include "base/EditorState.h"
#include "base/PictureCompare.h"

namespace {

// Each pixel's red value is its column, its green value its row.
wxImage Gradient(int width, int height) {
    // Channels are bytes, so sizes here stay below 256 to keep column and row readable from red
    // and green.
    wxImage picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.SetRGB(x, y, x, y, 7);
    }
    return picture;
}

EditorState StateFor(const wxImage& picture, const SelectionRect& box) {
    EditorState state;
    state.SetPicture(picture);
    state.SetBox(box);
    return state;
}

}  // namespace

TEST(EditorState, ConfirmGivesEachModesResult) {
    // A 30x10 picture with a 4x4 box gives a 10x10 crop that can slide only along x, from 0 to 20.
    EditorState state = StateFor(Gradient(30, 10), {0, 0, 4, 4});

    state.Enter(EditorState::kView);
    EXPECT_FALSE(state.ConfirmedPicture().IsOk());

    state.Enter(EditorState::kCrop);
    state.DragCrop(wxPoint(0, 0), wxPoint(5, 3));  // slides along the longer side only
    EXPECT_EQ(state.CropRect(), wxRect(5, 0, 10, 10));
    EXPECT_TRUE(SamePicture(state.ConfirmedPicture(), Gradient(30, 10).GetSubImage(state.CropRect())));

    state.Enter(EditorState::kZoom);
    // Red 2 at output (0, 0) shows that zoom works on the whole picture, not on the crop confirmed
    // before. The values fit output pixel (x, y) reading source column x / 2 + 2 and row y / 2 +
    // 1.
    state.ChangeZoom(1.0f, wxPoint(-2, -1));  // twice the size, the picture moved up and left
    const wxImage zoomed = state.ConfirmedPicture();
    ASSERT_EQ(zoomed.GetSize(), wxSize(4, 4));
    EXPECT_EQ(zoomed.GetRed(0, 0), 2);
    EXPECT_EQ(zoomed.GetRed(3, 3), 3);
    EXPECT_EQ(zoomed.GetGreen(3, 3), 2);

    state.Enter(EditorState::kTransparent);
    // The picked colour equals gradient pixel (2, 0) exactly. With offset 0 only that pixel
    // clears, and its neighbour at column 3 stays opaque.
    state.SetPicked({{2, 0, 7}});
    state.SetOffset(0);
    const wxImage clear = state.ConfirmedPicture();
    ASSERT_TRUE(clear.HasAlpha());
    EXPECT_EQ(clear.GetAlpha(2, 0), wxIMAGE_ALPHA_TRANSPARENT);
    EXPECT_EQ(clear.GetAlpha(3, 0), wxIMAGE_ALPHA_OPAQUE);
}

TEST(EditorState, EnteringAModeStartsItAfresh) {
    EditorState state = StateFor(Gradient(30, 10), {0, 0, 4, 4});
    state.Enter(EditorState::kZoom);
    state.ChangeZoom(0.5f, wxPoint(3, 3));
    // Re-entering zoom must bring back zoom 1.0 and pan (0, 0); re-entering crop below puts the
    // crop back at x 0.
    state.Enter(EditorState::kZoom);
    EXPECT_FLOAT_EQ(state.Zoom(), 1.0f);
    EXPECT_EQ(state.Pan(), wxPoint(0, 0));
    state.Enter(EditorState::kCrop);
    state.DragCrop(wxPoint(0, 0), wxPoint(8, 0));
    state.Enter(EditorState::kCrop);
    EXPECT_EQ(state.CropRect(), wxRect(0, 0, 10, 10));
}

TEST(EditorState, NothingToConfirmWithoutAPicture) {
    // wxImage() is invalid, so every editing mode must confirm an invalid picture.
    EditorState state = StateFor(wxImage(), {0, 0, 4, 4});
    for (EditorState::Mode mode : {EditorState::kCrop, EditorState::kZoom, EditorState::kTransparent}) {
        state.Enter(mode);
        EXPECT_FALSE(state.ConfirmedPicture().IsOk()) << mode;
    }
}
