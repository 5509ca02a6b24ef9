/*
 * Pins the two font helpers. FontFactorForScale steps a display scale to one of three factors.
 * ShrinkFactorToFit gives room divided by width, but only when the text is wider than its room.
 */
#include <gtest/gtest.h>

#include "base/FontScale.h"

TEST(FontScale, DisplayScaleStepsTheFactor) {
    const struct {
        double scale;
        double factor;
    } cases[] = {{1.0, 2.0}, {1.24, 2.0}, {1.25, 1.2}, {1.49, 1.2}, {1.5, 1.0}, {2.0, 1.0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(FontFactorForScale(c.scale), c.factor) << c.scale;
}

TEST(FontScale, ShrinksOnlyTextThatDoesNotFit) {
    const struct {
        int width;
        int room;
        double factor;
    } cases[] = {
        {40, 56, 1.0}, {56, 56, 1.0}, {112, 56, 0.5}, {70, 56, 0.8},
        {0, 56, 1.0},  // nothing to measure
        {70, 0, 0.0},  // no room at all: the caller's smallest size applies
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ShrinkFactorToFit(c.width, c.room), c.factor) << c.width << " " << c.room;
    }
}
