#pragma once

#include <wx/string.h>

#include <vector>

#include "Canvas.h"

// The looping help animation: the pointer drags a red selection box over a picture on a
// window, then the framed part pops out as a rounded icon.
class HelpAnimation {
public:
    static constexpr int kWidth = 144;
    static constexpr int kHeight = 80;
    static constexpr int kFrameMilliseconds = 125;

    // Paints the frames, density pixels to the unit, and writes them as a looping GIF; on
    // failure error says why.
    static bool Save(const wxString& path, int density, wxString& error);

private:
    // What one frame shows; pop runs from 0 (no icon yet) to 1 (icon in place), a little beyond
    // 1 for the overshoot that makes the icon bounce.
    struct Step {
        wxPoint pointer;
        bool pressed;
        wxPoint dragEnd;  // equal to the drag start while there is no box
        double pop;
    };

    static std::vector<Step> Script();
    static wxImage PaintFrame(const Step& step, int density);
    static void DrawDesktop(Canvas& canvas);
    // A window showing a picture: the part of the screen the user frames.
    static void DrawWindow(Canvas& canvas);
    static void DrawSelection(Canvas& canvas, const Step& step);
    static void DrawIcon(Canvas& canvas, double pop);
    static void DrawPointer(Canvas& canvas, const Step& step);
};
