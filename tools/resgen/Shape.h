#pragma once

#include <wx/geometry.h>

#include <functional>
#include <vector>

// A filled area in drawing units: a bounding box plus an inside test. Pictures are built from
// these so that one supersampling routine anti-aliases every kind of outline the same way.
class Shape {
public:
    static Shape Rect(const wxRect2DDouble& box);
    static Shape RoundRect(const wxRect2DDouble& box, double radius);
    static Shape Circle(const wxPoint2DDouble& centre, double radius);
    // Non-zero winding, so the corners may be listed clockwise or anticlockwise.
    static Shape Polygon(const std::vector<wxPoint2DDouble>& corners);
    // A line of the given width with round ends.
    static Shape Capsule(const wxPoint2DDouble& from, const wxPoint2DDouble& to, double width);
    // The band between a rectangle and the same rectangle shrunk by width on every side.
    static Shape Outline(const wxRect2DDouble& box, double width);
    // Four L-shaped crop marks in the corners of frame, arm long and stroke wide. Round ends
    // suit large pictures; square ends keep thin strokes sharp.
    static Shape CornerMarks(const wxRect2DDouble& frame, double arm, double stroke,
                             bool roundEnds);

    Shape Union(const Shape& other) const;
    Shape Minus(const Shape& other) const;
    Shape Intersect(const Shape& other) const;

    bool Contains(double x, double y) const;
    const wxRect2DDouble& Bounds() const { return m_bounds; }

private:
    using Test = std::function<bool(double, double)>;
    Shape(const wxRect2DDouble& bounds, Test test);

    wxRect2DDouble m_bounds;
    Test m_test;
};
