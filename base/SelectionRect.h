#pragma once

#include <cstdint>

// A rectangle of screen pixels; empty when either side is below 1.
struct SelectionRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool IsEmpty() const { return width < 1 || height < 1; }
};
