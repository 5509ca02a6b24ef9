#pragma once

#include <wx/image.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Paint.h"
#include "Shape.h"

// An RGBA picture in memory that shapes are painted onto with anti-aliased edges. It works on
// plain pixel arrays, so it runs during the build where no display (and so no wxDC) exists.
class Canvas {
public:
    // A picture of width x height drawing units, density pixels to the unit (2 for a screen
    // of double density); starts fully transparent.
    Canvas(int width, int height, int density = 1);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Later shapes are given in drawing units: pixel = unit * scale + offset. Lets one scene be
    // painted again, enlarged, inside another part of the picture.
    void SetTransform(double scale, const wxPoint2DDouble& offset);
    void ResetTransform();
    // Later fills only reach the part inside clip, which is given in untransformed units.
    void SetClip(const Shape& clip);
    void ResetClip();

    void Fill(const Shape& shape, const Paint& paint);
    // A soft shadow around a rounded box, fading out over blur units.
    void FillShadow(const wxRect2DDouble& box, double radius, double blur, const wxColour& colour);
    // Exact pixels from a character grid at a position in untransformed units, each character
    // density x density pixels; a character missing from the legend leaves the pixels alone.
    // Pixel art stays crisper than any outline at the size of a mouse pointer.
    void Stamp(const wxPoint& at, const std::vector<std::string>& rows,
               const std::map<char, wxColour>& legend);

    wxImage ToImage(bool withAlpha) const;

private:
    // Premultiplied, so that blending is one multiply-add per channel.
    struct Pixel {
        double red = 0, green = 0, blue = 0, alpha = 0;
    };

    double Coverage(const Shape& shape, int x, int y) const;
    void Blend(int x, int y, const Rgba& colour, double coverage);
    wxRect PixelBounds(const Shape& shape) const;

    int m_width, m_height;  // in pixels
    int m_density;
    std::vector<Pixel> m_pixels;
    double m_scale = 1;
    wxPoint2DDouble m_offset;
    std::optional<Shape> m_clip;
};
