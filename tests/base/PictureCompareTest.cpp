/*
 * Checks SamePicture, which counts two images as equal only when both are invalid, or when they
 * share size, presence of an alpha channel and every colour and alpha byte. Each case runs in both
 * argument orders, so the comparison must be symmetric.
 */
#include <gtest/gtest.h>

#include "base/PictureCompare.h"

namespace {

// A 4x3 black picture with one coloured pixel. With no mask, InitAlpha fills the new channel as
// opaque, so two such pictures match.
wxImage Picture(bool alpha) {
    wxImage picture(4, 3, true);
    picture.SetRGB(1, 1, 10, 20, 30);
    if (alpha) picture.InitAlpha();
    return picture;
}

}  // namespace

TEST(PictureCompare, DiffersInSizeAlphaPresenceOrAnyByte) {
    const wxImage base = Picture(false);
    wxImage otherColour = Picture(false);
    otherColour.SetRGB(3, 2, 0, 0, 1);
    wxImage otherAlpha = Picture(true);
    otherAlpha.SetAlpha(0, 0, 254);
    struct Case {
        const char* what;
        wxImage a;
        wxImage b;
        bool same;
    };
    // The size case pairs 4x3 with 3x4: the same byte count, differing only in shape.
    const Case cases[] = {
        {"identical", base, Picture(false), true},
        {"identical with alpha", Picture(true), Picture(true), true},
        {"both invalid", wxImage(), wxImage(), true},
        {"one invalid", base, wxImage(), false},
        {"size", base, wxImage(3, 4, true), false},
        {"alpha presence", base, Picture(true), false},
        {"colour byte", base, otherColour, false},
        {"alpha byte", Picture(true), otherAlpha, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SamePicture(c.a, c.b), c.same) << c.what;
        EXPECT_EQ(SamePicture(c.b, c.a), c.same) << c.what;
    }
}
