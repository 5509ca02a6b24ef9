/*
 * Maps the display scale to a font factor in three steps, and computes the shrink ratio for text
 * that is too wide.
 */
#include "base/FontScale.h"

double FontFactorForScale(double displayScale) {
    if (displayScale < 1.25) return 2.0;
    if (displayScale < 1.5) return 1.2;
    return 1.0;
}

double ShrinkFactorToFit(int textWidth, int room) {
    if (textWidth <= room || textWidth <= 0) return 1.0;
    return room > 0 ? static_cast<double>(room) / textWidth : 0.0;
}
