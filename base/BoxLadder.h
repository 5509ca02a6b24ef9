#pragma once

#include <optional>

// Sizes of the selection box on the ladders of the crop modes: squares of 16 to 2048 pixels,
// and 16:9 or 9:16 boxes whose long side is 160, 320, 640 or 1280.
struct BoxSize {
    int width = 0;
    int height = 0;
    bool operator==(const BoxSize& other) const {
        return width == other.width && height == other.height;
    }
};

enum CropMode : int { kCropSquare = 0, kCropHorizontal = 1, kCropVertical = 2 };

// The next size up or down; the same size at the end of a ladder; nothing for an unknown mode.
std::optional<BoxSize> EnlargedBox(int cropMode, BoxSize current);
std::optional<BoxSize> ShrunkBox(int cropMode, BoxSize current);
