#pragma once

#include "Canvas.h"

// The program's window icon: a red tile whose white corner marks frame a small picture, i.e. a
// screen region turned into an icon. Every size is laid out on its own whole-pixel grid, so the
// strokes of the 16-pixel icon land on pixels instead of being blurred by scaling.
class AppIcon {
public:
    explicit AppIcon(int size);

    wxImage Render() const;

private:
    void DrawTile(Canvas& canvas) const;
    void DrawCropMarks(Canvas& canvas) const;
    void DrawPicture(Canvas& canvas) const;

    int m_size;
    int m_margin;  // free border around the tile, room for its shadow
    int m_depth;   // height of the darker base showing under the tile's face
    int m_stroke;
    int m_markInset;
    int m_arm;
    int m_pictureInset;
    double m_radius;
};
