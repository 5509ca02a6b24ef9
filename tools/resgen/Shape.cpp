/*
 * Builds filled areas as a bounding box plus an inside-test closure, and combines them with union,
 * difference and intersection. Each combination makes a new closure that holds copies of its
 * operands and asks their Contains. A point counts as inside only if it lies in the box and passes
 * the test. The geometry helpers give distances and winding numbers for those tests.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A negative by shrinks the box instead, which Outline uses.
wxRect2DDouble Inflated(wxRect2DDouble box, double by) {
    box.Inset(-by, -by);
    return box;
}

// Needs at least one point. Polygon makes sure of three before calling this.
wxRect2DDouble BoundsOf(const std::vector<wxPoint2DDouble>& points) {
    double left = points.front().m_x, right = left;
    double top = points.front().m_y, bottom = top;
    for (const wxPoint2DDouble& p : points) {
        left = std::min(left, p.m_x);
        right = std::max(right, p.m_x);
        top = std::min(top, p.m_y);
        bottom = std::max(bottom, p.m_y);
    }
    return wxRect2DDouble(left, top, right - left, bottom - top);
}

// The box is half-open, so points on the right and bottom edges are outside.
bool InBox(const wxRect2DDouble& box, double x, double y) {
    return x >= box.m_x && x < box.GetRight() && y >= box.m_y && y < box.GetBottom();
}

// Projects the point onto the segment and clamps to its ends. A zero-length segment measures from
// a. For a (0,0), b (10,0) and point (15,3), t clamps to 1 and the distance is hypot(5, 3).
double SegmentDistance(const wxPoint2DDouble& a, const wxPoint2DDouble& b, double x, double y) {
    const double dx = b.m_x - a.m_x, dy = b.m_y - a.m_y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = 0;
    if (lengthSquared > 0) t = ((x - a.m_x) * dx + (y - a.m_y) * dy) / lengthSquared;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (a.m_x + t * dx), y - (a.m_y + t * dy));
}

// Edges crossing the point's height upwards with the point on their left add one; edges crossing
// downwards with it on their right take one away. The half-open test in y counts a vertex lying
// exactly at that height once.
int Winding(const std::vector<wxPoint2DDouble>& corners, double x, double y) {
    int winding = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const wxPoint2DDouble& a = corners[i];
        const wxPoint2DDouble& b = corners[(i + 1) % corners.size()];
        const double side = (b.m_x - a.m_x) * (y - a.m_y) - (x - a.m_x) * (b.m_y - a.m_y);
        if (a.m_y <= y && b.m_y > y && side > 0) ++winding;
        if (a.m_y > y && b.m_y <= y && side < 0) --winding;
    }
    return winding;
}

}  // namespace

Shape::Shape(const wxRect2DDouble& bounds, Test test) : m_bounds(bounds), m_test(std::move(test)) {}

Shape Shape::Rect(const wxRect2DDouble& box) {
    return Shape(box, [](double, double) { return true; });
}

Shape Shape::RoundRect(const wxRect2DDouble& box, double radius) {
    // The clamp turns a negative radius into 0 and caps the radius at half the shorter side, so
    // opposite corners cannot overlap.
    radius = std::clamp(radius, 0.0, std::min(box.m_width, box.m_height) / 2);
    // Distance to the rectangle shrunk by the radius decides the corners; the sides are exact.
    return Shape(box, [box, radius](double x, double y) {
        // For box (0,0,10,10) and radius 2, point (0.5,0.5) is 2.12 from (2,2), so it is outside.
        // Point (5,0.5) is 1.5 from (5,2), so it is inside.
        const double nearX = std::clamp(x, box.m_x + radius, box.GetRight() - radius);
        const double nearY = std::clamp(y, box.m_y + radius, box.GetBottom() - radius);
        return std::hypot(x - nearX, y - nearY) <= radius;
    });
}

Shape Shape::Circle(const wxPoint2DDouble& centre, double radius) {
    const wxRect2DDouble box(centre.m_x - radius, centre.m_y - radius, 2 * radius, 2 * radius);
    return Shape(box, [centre, radius](double x, double y) {
        return std::hypot(x - centre.m_x, y - centre.m_y) <= radius;
    });
}

Shape Shape::Polygon(const std::vector<wxPoint2DDouble>& corners) {
    // With fewer than three corners the shape contains no point.
    if (corners.size() < 3) return Shape(wxRect2DDouble(), [](double, double) { return false; });
    return Shape(BoundsOf(corners),
                 [corners](double x, double y) { return Winding(corners, x, y) != 0; });
}

Shape Shape::Capsule(const wxPoint2DDouble& from, const wxPoint2DDouble& to, double width) {
    const double half = width / 2;
    // The box grows by half the width on every side to hold the rounded ends.
    return Shape(Inflated(BoundsOf({from, to}), half), [from, to, half](double x, double y) {
        return SegmentDistance(from, to, x, y) <= half;
    });
}

Shape Shape::Outline(const wxRect2DDouble& box, double width) {
    // The subtracted rectangle is the box shrunk by width on every side.
    return Rect(box).Minus(Rect(Inflated(box, -width)));
}

// A stroke's end reaches half the stroke past its centre line, so each arm measures arm from the
// frame's edge. For frame x 6, stroke 2 and arm 14: x is 7, reach is 12, and the stroke ends at 19
// + 1 = 20, which is 6 + 14.
Shape Shape::CornerMarks(const wxRect2DDouble& frame, double arm, double stroke, bool roundEnds) {
    const double half = stroke / 2;
    auto line = [&](const wxPoint2DDouble& from, const wxPoint2DDouble& to) {
        if (roundEnds) return Capsule(from, to, stroke);
        return Rect(Inflated(BoundsOf({from, to}), half));
    };
    std::vector<Shape> marks;
    for (bool right : {false, true}) {
        for (bool bottom : {false, true}) {
            // Centre lines run from the corner inwards, so the strokes end flush with frame.
            const double x = right ? frame.GetRight() - half : frame.m_x + half;
            const double y = bottom ? frame.GetBottom() - half : frame.m_y + half;
            const double reach = arm - stroke;
            const wxPoint2DDouble corner(x, y);
            marks.push_back(line(corner, wxPoint2DDouble(x + (right ? -reach : reach), y)));
            marks.push_back(line(corner, wxPoint2DDouble(x, y + (bottom ? -reach : reach))));
        }
    }
    // The loops always add eight marks, so front() has an element.
    Shape all = marks.front();
    for (std::size_t i = 1; i < marks.size(); ++i) all = all.Union(marks[i]);
    return all;
}

Shape Shape::Union(const Shape& other) const {
    wxRect2DDouble bounds;
    wxRect2DDouble::Union(m_bounds, other.m_bounds, &bounds);
    // The operands are captured by value, so the result does not depend on the operands still
    // existing.
    return Shape(bounds, [a = *this, b = other](double x, double y) {
        return a.Contains(x, y) || b.Contains(x, y);
    });
}

Shape Shape::Minus(const Shape& other) const {
    // Taking a shape away cannot grow the area, so the left operand's box is kept.
    return Shape(m_bounds, [a = *this, b = other](double x, double y) {
        return a.Contains(x, y) && !b.Contains(x, y);
    });
}

Shape Shape::Intersect(const Shape& other) const {
    wxRect2DDouble bounds;
    wxRect2DDouble::Intersect(m_bounds, other.m_bounds, &bounds);
    return Shape(bounds, [a = *this, b = other](double x, double y) {
        return a.Contains(x, y) && b.Contains(x, y);
    });
}

bool Shape::Contains(double x, double y) const {
    // The box check comes first and alone decides points outside it; a Rect's test is true
    // everywhere, so its box is its whole area.
    return InBox(m_bounds, x, y) && m_test(x, y);
}
