/*
 * Checks LiesWithin against a 1920x1080 area. A rectangle passes only when its origin is
 * non-negative and x + width and y + height stay within the sides, with the sums compared without
 * 32-bit overflow.
 */
#include <gtest/gtest.h>

#include "base/SelectionRect.h"

TEST(SelectionRect, LiesWithinOnlyWhenEveryPixelIsInside) {
    struct Case {
        SelectionRect rect;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0, 1920, 1080}, true},
        {{1919, 1079, 1, 1}, true},
        {{-1, 0, 10, 10}, false},
        {{0, -1, 10, 10}, false},
        {{1911, 0, 10, 10}, false},
        {{0, 1071, 10, 10}, false},
        // Sums that overflow 32 bits are still outside.
        {{2147483000, 0, 2147483000, 10}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rect.LiesWithin(1920, 1080), c.inside)
            << c.rect.x << "," << c.rect.y << " " << c.rect.width << "x" << c.rect.height;
    }
}
