#pragma once

#include <cstdint>

// A rectangle of screen pixels; empty when either side is below 1.
struct SelectionRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool IsEmpty() const { return width < 1 || height < 1; }
    // Whether it lies entirely inside an area of that size at 0, 0.
    bool LiesWithin(std::int32_t areaWidth, std::int32_t areaHeight) const {
        return x >= 0 && y >= 0 && std::int64_t{x} + width <= areaWidth &&
               std::int64_t{y} + height <= areaHeight;
    }
    bool operator==(const SelectionRect& other) const {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};
