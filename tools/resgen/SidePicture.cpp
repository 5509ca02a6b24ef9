/*
 * Renders the side panel picture at a given density. It fills a vertical gradient background with
 * faint corner marks, then centres a column of framed landscape icons of falling size. All
 * positions are in units, and the canvas multiplies them by density.
 */
#include "SidePicture.h"

#include "IconTile.h"
#include "Landscape.h"

namespace {

const wxColour kBackgroundTop(252, 249, 249);
const wxColour kBackgroundBottom(238, 232, 234);
const wxColour kCornerMark(229, 57, 53, 70);

const int kSizes[] = {64, 48, 32, 16};
const int kGap = 10;

}  // namespace

wxImage SidePicture::Render(int density) {
    Canvas canvas(kWidth, kHeight, density);
    DrawBackground(canvas);
    DrawIcons(canvas);
    return canvas.ToImage(false);
}

void SidePicture::DrawBackground(Canvas& canvas) {
    canvas.Fill(Shape::Rect(wxRect2DDouble(0, 0, kWidth, kHeight)),
                Paint::Vertical(kBackgroundTop, kBackgroundBottom, 0, kHeight));
    // Faint crop marks in the corners echo the selection box of the program.
    const wxRect2DDouble frame(6, 6, kWidth - 12, kHeight - 12);
    // The marks sit 6 units in from every edge, are 14 units long and 2 wide, with square ends.
    canvas.Fill(Shape::CornerMarks(frame, 14, 2, false), kCornerMark);
}

void SidePicture::DrawIcons(Canvas& canvas) {
    // Three gaps for four icons. Sizes of 160 plus 30 give 190, so the column starts at y (226 -
    // 190) / 2 = 18.
    int total = kGap * 3;
    for (int size : kSizes) total += size;
    int y = (kHeight - total) / 2;
    for (int size : kSizes) {
        // Whole-pixel positions keep the small icons' edges sharp.
        const int x = (kWidth - size) / 2;
        DrawIcon(canvas, wxRect2DDouble(x, y, size, size));
        y += size + kGap;
    }
}

void SidePicture::DrawIcon(Canvas& canvas, const wxRect2DDouble& box) {
    const double radius = IconTile::Radius(box);
    IconTile::DrawFrame(canvas, box, radius);
    // The landscape fills the rim's inside, with the same reduced radius DrawFrame uses for its
    // clip.
    Landscape::Draw(canvas, IconTile::Inside(box), radius - IconTile::kRim);
}
