/*
 * Produces the looping help GIF. Script lists each frame as a pointer position, a pressed flag,
 * the current drag end and a pop value, and Save paints every step through PaintFrame, which
 * layers desktop, window, selection box, popping icon and pointer, in that order, onto a fresh
 * Canvas. All frames are reduced together by SharedPalette::Apply before wxGIFHandler writes them
 * with one fixed delay. The popped icon is not copied pixels but the same landscape painted again
 * under a clip and a scaling transform.
 */
#include "HelpAnimation.h"

#include <wx/anidecod.h>
#include <wx/imaggif.h>
#include <wx/wfstream.h>

#include <algorithm>

#include "IconTile.h"
#include "Landscape.h"
#include "SharedPalette.h"

namespace {

const wxColour kDesktopTop(226, 232, 241);
const wxColour kDesktopBottom(200, 210, 224);
const wxColour kWindowShadow(20, 30, 50, 70);
const wxColour kWindowFace(255, 255, 255);
const wxColour kTitleBar(236, 239, 243);
const wxColour kSelection(229, 57, 53);
const wxColour kPressRing(229, 57, 53, 170);

const wxRect2DDouble kWindow(5, 6, 88, 68);
const double kWindowRadius = 4;
const wxRect2DDouble kPicture(8, 17, 82, 54);
const double kPictureRadius = 1.5;
const wxPoint kDragStart(48, 25);
// The drag runs 36 units right and 36 down, so the finished selection is a square, like kIcon.
const wxPoint kDragFinish(84, 61);
const wxRect2DDouble kIcon(100, 19, 40, 40);

double Mix(double from, double to, double t) {
    return from + (to - from) * t;
}

wxRect2DDouble Mix(const wxRect2DDouble& from, const wxRect2DDouble& to, double t) {
    return wxRect2DDouble(Mix(from.m_x, to.m_x, t), Mix(from.m_y, to.m_y, t),
                          Mix(from.m_width, to.m_width, t), Mix(from.m_height, to.m_height, t));
}

wxRect2DDouble Selection(const wxPoint& end) {
    return wxRect2DDouble(kDragStart.x, kDragStart.y, end.x - kDragStart.x, end.y - kDragStart.y);
}

// Where the icon is at a given pop: on its way from the box to its place, then briefly larger.
wxRect2DDouble IconBox(double pop) {
    // The box moves linearly until pop 1; past it, it grows about its centre, so pop 1.12 on the
    // 40-unit icon gives a 44.8-unit box.
    wxRect2DDouble box = Mix(Selection(kDragFinish), kIcon, std::min(pop, 1.0));
    const double grow = (std::max(pop, 1.0) - 1) * box.m_width / 2;
    box.Inset(-grow, -grow);
    return box;
}

// A classic arrow pointer, tip at the top-left character.
// clang-format off
const std::vector<std::string> kArrow = {
    "K",
    "KK",
    "KWK",
    "KWWK",
    "KWWWK",
    "KWWWWK",
    "KWWWWWK",
    "KWWWWWWK",
    "KWWWWWWWK",
    "KWWWWKKKKK",
    "KWWKWWK",
    "KWK KWWK",
    "KK  KWWK",
    "K    KWWK",
    "     KWWK",
    "      KK",
};
// clang-format on

}  // namespace

bool HelpAnimation::Save(const wxString& path, int density, wxString& error) {
    std::vector<wxImage> frames;
    for (const Step& step : Script()) frames.push_back(PaintFrame(step, density));
    if (!SharedPalette::Apply(frames)) {
        error = "cannot reduce the help animation to 256 colours";
        return false;
    }
    wxImageArray images;
    for (const wxImage& frame : frames) images.Add(frame);
    wxFileOutputStream stream(path);
    wxGIFHandler handler;
    // Close is checked as well, so a failure while flushing is reported, not only one at open.
    if (!stream.IsOk() || !handler.SaveAnimation(images, &stream, false, kFrameMilliseconds) ||
        !stream.Close()) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

std::vector<HelpAnimation::Step> HelpAnimation::Script() {
    const wxPoint start = kDragStart, finish = kDragFinish;
    // Integer truncation places along(0.25) at (57, 34) and along(0.5) at (66, 43).
    auto along = [&](double t) {
        return wxPoint(start.x + int((finish.x - start.x) * t),
                       start.y + int((finish.y - start.y) * t));
    };
    // Sixteen frames at 125 ms make a two-second loop: the pointer approaches, presses, drags in
    // four steps and releases, then the icon pops at 0.35 and 0.75, overshoots to 1.12 and rests
    // at 1 for four frames.
    return {
        {{20, 64}, false, start, 0},
        {{33, 42}, false, start, 0},
        {start, false, start, 0},
        {start, true, start, 0},
        {along(0.25), true, along(0.25), 0},
        {along(0.5), true, along(0.5), 0},
        {along(0.75), true, along(0.75), 0},
        {finish, true, finish, 0},
        {finish, false, finish, 0},
        {finish, false, finish, 0.35},
        {finish, false, finish, 0.75},
        {finish, false, finish, 1.12},
        {finish, false, finish, 1},
        {finish, false, finish, 1},
        {finish, false, finish, 1},
        {finish, false, finish, 1},
    };
}

wxImage HelpAnimation::PaintFrame(const Step& step, int density) {
    Canvas canvas(kWidth, kHeight, density);
    DrawDesktop(canvas);
    DrawWindow(canvas);
    DrawSelection(canvas, step);
    if (step.pop > 0) DrawIcon(canvas, step.pop);
    DrawPointer(canvas, step);
    // Alpha can be dropped because the desktop gradient fills every pixel first, so nothing stays
    // transparent.
    return canvas.ToImage(false);
}

void HelpAnimation::DrawDesktop(Canvas& canvas) {
    canvas.Fill(Shape::Rect(wxRect2DDouble(0, 0, kWidth, kHeight)),
                Paint::Vertical(kDesktopTop, kDesktopBottom, 0, kHeight));
}

void HelpAnimation::DrawWindow(Canvas& canvas) {
    wxRect2DDouble shadow = kWindow;
    shadow.m_y += 1;
    canvas.FillShadow(shadow, kWindowRadius, 2, kWindowShadow);
    const Shape window = Shape::RoundRect(kWindow, kWindowRadius);
    canvas.Fill(window, kWindowFace);
    const wxRect2DDouble titleBar(kWindow.m_x, kWindow.m_y, kWindow.m_width, 9);
    // Intersecting with the rounded window keeps the bar's top corners rounded.
    canvas.Fill(Shape::Rect(titleBar).Intersect(window), kTitleBar);
    const wxColour buttons[] = {{237, 106, 94}, {245, 190, 79}, {98, 197, 84}};
    for (int i = 0; i < 3; ++i) {
        const wxPoint2DDouble centre(titleBar.m_x + 6 + 5 * i, titleBar.m_y + 4.5);
        canvas.Fill(Shape::Circle(centre, 1.6), buttons[i]);
    }
    Landscape::Draw(canvas, kPicture, kPictureRadius);
}

void HelpAnimation::DrawSelection(Canvas& canvas, const Step& step) {
    if (step.dragEnd == kDragStart) return;
    canvas.Fill(Shape::Outline(Selection(step.dragEnd), 2), kSelection);
}

void HelpAnimation::DrawIcon(Canvas& canvas, double pop) {
    const wxRect2DDouble box = IconBox(pop);
    // Corners round off and the shadow grows as the icon leaves the picture.
    const double lift = std::min(pop, 1.0);
    const Shape clip = IconTile::DrawFrame(canvas, box, IconTile::Radius(box) * lift, lift);
    // The icon shows exactly what the box framed, enlarged: the same scene painted again.
    const wxRect2DDouble inside = IconTile::Inside(box);
    const wxRect2DDouble source = Selection(kDragFinish);
    // The scale comes from the width alone; the finished selection is square.
    const double scale = inside.m_width / source.m_width;
    canvas.SetClip(clip);
    // The offset maps the selection's top-left corner onto the inside's, so the framed part of the
    // landscape fills the tile.
    canvas.SetTransform(
        scale, wxPoint2DDouble(inside.m_x - source.m_x * scale, inside.m_y - source.m_y * scale));
    Landscape::Draw(canvas, kPicture, kPictureRadius);
    // Reset before the pointer is drawn, since its press ring is a Fill that would otherwise be
    // scaled and clipped.
    canvas.ResetTransform();
    canvas.ResetClip();
}

void HelpAnimation::DrawPointer(Canvas& canvas, const Step& step) {
    if (step.pressed) {
        // The ring between radii 3.5 and 5 is centred on the middle of the tip pixel.
        const wxPoint2DDouble tip(step.pointer.x + 0.5, step.pointer.y + 0.5);
        canvas.Fill(Shape::Circle(tip, 5).Minus(Shape::Circle(tip, 3.5)), kPressRing);
    }
    canvas.Stamp(step.pointer, kArrow, {{'K', wxColour(20, 20, 24)}, {'W', *wxWHITE}});
}
