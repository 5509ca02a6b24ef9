/*
 * Checks the screen capture functions against a borderless frame that paints a position-coded
 * pattern at a fixed screen rectangle. SetUp shows the frame and waits until a capture of that
 * rectangle already matches, so each test starts from a painted screen. FirstDifference maps every
 * captured pixel back to pattern coordinates and reports the first mismatch or non-opaque pixel.
 * This lets sub-rectangles and the whole-screen capture be checked with the same helper. A
 * separate test, run without the frame, checks which rectangles the capture accepts against the
 * display's size.
 */
#include <gtest/gtest.h>
#include <wx/dcbuffer.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <string>
#include <vector>

#include "platform/ScreenCapture.h"
#include "tests/support/GuiWait.h"

namespace {

const wxSize kScreen(1920, 1080);  // the test session's display
// Spans x 301 to 540 and y 157 to 286 inclusive, the values GetRight and GetBottom give below.
const wxRect kPattern(301, 157, 240, 130);

// A picture whose every pixel tells where it is, so a shifted or swapped copy shows.
wxColour PatternAt(int x, int y) {
    // Each channel wraps modulo 256 through the cast: at (1, 2) the colour is red 10, green 31,
    // blue (1^2)*3 = 9, while x = 40 gives red 283 - 256 = 27.
    return wxColour(static_cast<unsigned char>(x * 7 + 3), static_cast<unsigned char>(y * 13 + 5),
                    static_cast<unsigned char>((x ^ y) * 3));
}

wxImage PatternImage() {
    wxImage image(kPattern.GetSize());
    for (int y = 0; y < kPattern.height; ++y) {
        for (int x = 0; x < kPattern.width; ++x) {
            const wxColour c = PatternAt(x, y);
            image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
        }
    }
    return image;
}

// The first pixel of the capture that differs from the pattern under it, or "".
std::string FirstDifference(const wxBitmap& capture, const wxRect& rect) {
    // The size is checked first, so the pixel loop never reads outside the image.
    if (!capture.IsOk()) return "invalid capture";
    if (capture.GetSize() != rect.GetSize()) return "wrong size";
    const wxImage image = capture.ConvertToImage();
    for (int y = 0; y < rect.height; ++y) {
        for (int x = 0; x < rect.width; ++x) {
            // The rect is in screen coordinates, so subtracting the pattern's origin turns capture
            // pixel (x, y) into a pattern pixel; for a rect at (314, 164), pixel (0, 0) is
            // compared with PatternAt(13, 7).
            const wxColour want = PatternAt(rect.x - kPattern.x + x, rect.y - kPattern.y + y);
            const wxColour got(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
            // A pixel with partial alpha counts as a difference even when its colour matches.
            const bool opaque = !image.HasAlpha() || image.GetAlpha(x, y) == 255;
            if (got != want || !opaque) {
                return "at " + std::to_string(x) + "," + std::to_string(y) + ": " +
                       got.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() + " for " +
                       want.GetAsString(wxC2S_HTML_SYNTAX).ToStdString();
            }
        }
    }
    // The empty string means a match, which both EXPECT_EQ and the WaitFor in SetUp rely on.
    return "";
}

// A borderless window showing the pattern at a known place (no window manager moves it).
class ScreenCaptureTest : public testing::Test {
protected:
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "ScreenCaptureTest", kPattern.GetPosition(),
                                 kPattern.GetSize(), wxBORDER_NONE);
    wxBitmap pattern{PatternImage()};

    void SetUp() override {
        // The paint-only background style is what wxAutoBufferedPaintDC expects, and it stops the
        // toolkit from erasing the window before the bitmap is drawn.
        frame->SetBackgroundStyle(wxBG_STYLE_PAINT);
        // Copies only: the frame may be painted after the test, while it waits for deletion.
        frame->Bind(wxEVT_PAINT, [frame = frame, pattern = pattern](wxPaintEvent&) {
            wxAutoBufferedPaintDC dc(frame);
            dc.DrawBitmap(pattern, 0, 0);
        });
        frame->Show();
        // Showing the window and its first paint happen asynchronously, so this polls until the
        // screen shows the pattern; the message repeats the capture to show what differed.
        ASSERT_TRUE(WaitFor([] {
            return FirstDifference(CaptureScreenRect(kPattern), kPattern).empty();
        })) << FirstDifference(CaptureScreenRect(kPattern), kPattern);
    }

    // Destroy only schedules deletion, which is why the paint handler holds copies.
    void TearDown() override { frame->Destroy(); }
};

TEST_F(ScreenCaptureTest, CapturesExactlyThePixelsOfTheRectangle) {
    // The whole pattern, an inner piece, and the single pixel at its bottom-right corner (540,
    // 286), the last one inside.
    const std::vector<wxRect> inside = {
        kPattern,
        wxRect(kPattern.x + 13, kPattern.y + 7, 50, 40),
        wxRect(kPattern.GetRight(), kPattern.GetBottom(), 1, 1),
    };
    for (const wxRect& rect : inside) {
        const wxBitmap capture = CaptureScreenRect(rect);
        EXPECT_EQ(FirstDifference(capture, rect), "") << rect.x << "," << rect.y;
        // Captures are expected as 32-bit bitmaps whatever their size.
        EXPECT_EQ(capture.GetDepth(), 32);
    }
}

TEST_F(ScreenCaptureTest, WholeScreenHoldsThePatternWhereItIsShown) {
    const wxBitmap screen = CaptureWholeScreen();
    ASSERT_TRUE(screen.IsOk());
    EXPECT_EQ(screen.GetSize(), kScreen);
    EXPECT_EQ(screen.GetDepth(), 32);
    // GetSubBitmap cuts the pattern's rectangle out of the full capture, so the same comparison
    // checks that the whole-screen picture holds it at its screen position.
    EXPECT_EQ(FirstDifference(screen.GetSubBitmap(kPattern), kPattern), "");
}

TEST(ScreenCaptureBoundsTest, OnlyRectanglesEntirelyOnTheScreenAreCaptured) {
    EXPECT_EQ(GetScreenSize(), kScreen);
    EXPECT_EQ(CaptureScreenRect(wxRect(kScreen)).GetSize(), kScreen);
    // This rectangle ends at exactly 1920 by 1080, so touching the right and bottom edges is still
    // accepted.
    EXPECT_EQ(CaptureScreenRect(wxRect(1870, 1030, 50, 50)).GetSize(), wxSize(50, 50));
    // Each rectangle fails by at least one pixel: it overhangs an edge by one, starts at a
    // negative coordinate, lies wholly off the screen, or has a zero or negative size.
    const std::vector<wxRect> outside = {
        wxRect(1, 0, 1920, 1080),   wxRect(-1, 10, 100, 100),   wxRect(10, -1, 100, 100),
        wxRect(1871, 1030, 50, 50), wxRect(1870, 1031, 50, 50), wxRect(5000, 5000, 10, 10),
        wxRect(10, 10, 0, 10),      wxRect(10, 10, 10, -1),
    };
    for (const wxRect& rect : outside) {
        // A refused rectangle yields an invalid bitmap rather than a clipped one.
        EXPECT_FALSE(CaptureScreenRect(rect).IsOk())
            << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
    }
}

}  // namespace
