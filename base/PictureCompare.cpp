/*
 * Compares pictures byte for byte; two invalid pictures count as the same, and one invalid with
 * one valid as different.
 */
#include "base/PictureCompare.h"

#include <cstring>

bool SamePicture(const wxBitmap& a, const wxBitmap& b) {
    if (a.IsOk() != b.IsOk()) return false;
    if (!a.IsOk()) return true;
    // The size is checked before the costly conversion to images.
    if (a.GetSize() != b.GetSize()) return false;
    return SamePicture(a.ConvertToImage(), b.ConvertToImage());
}

bool SamePicture(const wxImage& a, const wxImage& b) {
    if (a.IsOk() != b.IsOk()) return false;
    if (!a.IsOk()) return true;
    if (a.GetSize() != b.GetSize() || a.HasAlpha() != b.HasAlpha()) return false;
    const std::size_t pixels = std::size_t(a.GetWidth()) * std::size_t(a.GetHeight());
    if (std::memcmp(a.GetData(), b.GetData(), pixels * 3) != 0) return false;
    // HasAlpha matches by now, so the alpha bytes are compared only when both pictures have them.
    return !a.HasAlpha() || std::memcmp(a.GetAlpha(), b.GetAlpha(), pixels) == 0;
}
