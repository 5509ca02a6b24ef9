#include "base/BoxLadder.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, 8> kSquareSides = {16, 32, 64, 128, 256, 512, 1024, 2048};
constexpr std::array<int, 4> kLongSides = {160, 320, 640, 1280};

template <std::size_t N>
int NextAbove(const std::array<int, N>& ladder, int side) {
    for (int step : ladder) {
        if (step > side) return step;
    }
    return side;
}

// Above the top of the ladder the top itself is the next step down.
template <std::size_t N>
int NextBelow(const std::array<int, N>& ladder, int side) {
    if (side > ladder.back()) return ladder.back();
    for (auto it = ladder.rbegin(); it != ladder.rend(); ++it) {
        if (*it < side) return *it;
    }
    return side;
}

int LongSide(int cropMode, BoxSize box) {
    return cropMode == kCropHorizontal ? box.width : box.height;
}

// The short side is the long side divided by 16, rounded down, times 9.
BoxSize RectOnLadder(int cropMode, int longSide, BoxSize current) {
    if (longSide == LongSide(cropMode, current)) return current;
    const int shortSide = longSide / 16 * 9;
    return cropMode == kCropHorizontal ? BoxSize{longSide, shortSide}
                                       : BoxSize{shortSide, longSide};
}

template <std::size_t N>
int NextStep(const std::array<int, N>& ladder, int side, bool up) {
    return up ? NextAbove(ladder, side) : NextBelow(ladder, side);
}

// A square-mode box that is not square first becomes square: on its long side going up, on its
// short side going down.
std::optional<BoxSize> SteppedBox(int cropMode, BoxSize current, bool up) {
    if (cropMode == kCropSquare) {
        if (current.width != current.height) {
            const int side = up ? std::max(current.width, current.height)
                                : std::min(current.width, current.height);
            return BoxSize{side, side};
        }
        const int side = NextStep(kSquareSides, current.width, up);
        return BoxSize{side, side};
    }
    if (cropMode != kCropHorizontal && cropMode != kCropVertical) return std::nullopt;
    return RectOnLadder(cropMode, NextStep(kLongSides, LongSide(cropMode, current), up), current);
}

}  // namespace

std::optional<BoxSize> EnlargedBox(int cropMode, BoxSize current) {
    return SteppedBox(cropMode, current, true);
}

std::optional<BoxSize> ShrunkBox(int cropMode, BoxSize current) {
    return SteppedBox(cropMode, current, false);
}
