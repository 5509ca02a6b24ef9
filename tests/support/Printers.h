/*
 * Shows wxSize, wxPoint and wxRect values in failed assertions, with sizes as WxH, points as (x,
 * y) and rectangles as WxH+X+Y.
 */
#pragma once

#include <ostream>

#include <wx/gdicmn.h>

// Readable failure messages for the toolkit's geometry types.
inline void PrintTo(const wxSize& size, std::ostream* out) {
    *out << size.x << "x" << size.y;
}
inline void PrintTo(const wxPoint& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}
inline void PrintTo(const wxRect& rect, std::ostream* out) {
    *out << rect.width << "x" << rect.height << "+" << rect.x << "+" << rect.y;
}
