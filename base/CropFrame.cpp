#include "base/CropFrame.h"

namespace {

// Moves a start along one axis by `step`, keeping [start, start + length) inside [0, limit) as
// far as it fits; returns the new start and how much the clamp took off the step.
int Slide(int start, int length, int limit, int step, int* clampedBy) {
    const int wanted = start + step;
    int placed = wanted;
    if (placed + length > limit) {
        placed = limit - length;
    } else if (placed < 0) {
        placed = 0;
    }
    *clampedBy = wanted - placed;
    return placed;
}

}  // namespace

wxRect InitialCropRect(const wxSize& picture, const SelectionRect& box) {
    if (box.IsEmpty() || picture.x < 1 || picture.y < 1) return wxRect();
    if (picture.x < picture.y) {
        const float height = float(box.height) / float(box.width) * float(picture.x);
        return wxRect(0, 0, picture.x, static_cast<int>(height));
    }
    const float width = float(box.width) / float(box.height) * float(picture.y);
    return wxRect(0, 0, static_cast<int>(width), picture.y);
}

CropDrag SlideCrop(const wxRect& crop, const wxSize& picture, const wxPoint& last,
                   const wxPoint& pointer) {
    CropDrag drag{crop, pointer};
    int clampedBy = 0;
    if (picture.x >= picture.y) {
        drag.crop.x = Slide(crop.x, crop.width, picture.x, pointer.x - last.x, &clampedBy);
        drag.last.x -= clampedBy;
    } else {
        drag.crop.y = Slide(crop.y, crop.height, picture.y, pointer.y - last.y, &clampedBy);
        drag.last.y -= clampedBy;
    }
    return drag;
}

wxImage CropPicture(const wxImage& picture, const wxRect& crop) {
    if (!picture.IsOk() || crop.IsEmpty()) return wxImage();
    if (!wxRect(picture.GetSize()).Contains(crop)) return wxImage();
    return picture.GetSubImage(crop);
}
