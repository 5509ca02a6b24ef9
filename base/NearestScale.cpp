/*
 * Scales a picture by nearest neighbour. It works out once which source column serves each target
 * column and which source row serves each target row, then copies RGB, alpha and the mask colour
 * through those two tables.
 */
#include "base/NearestScale.h"

#include <cstdint>
#include <vector>

namespace {

// The source index under the centre of target pixel i: floor((i + 1/2) * from / to).
std::vector<int> SourceIndices(int to, int from) {
    std::vector<int> indices(to);
    for (int i = 0; i < to; ++i) {
        // Integer form of the centre formula, in 64 bits so that i * from cannot overflow. Scaling
        // from 2 to 3 gives 0, 1, 1, and from 4 to 2 gives 1, 3. The index always stays below from
        // because 2i + 1 < 2 * to.
        indices[i] = static_cast<int>((2 * std::int64_t{i} + 1) * from / (2 * std::int64_t{to}));
    }
    return indices;
}

}  // namespace

wxImage ScaleNearest(const wxImage& source, int width, int height) {
    wxImage target;
    if (!source.IsOk() || width < 1 || height < 1 || !target.Create(width, height, false)) {
        return target;
    }
    const int sourceWidth = source.GetWidth();
    const std::vector<int> columns = SourceIndices(width, sourceWidth);
    const std::vector<int> rows = SourceIndices(height, source.GetHeight());
    const unsigned char* from = source.GetData();
    unsigned char* to = target.GetData();
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = from + std::size_t(rows[y]) * sourceWidth * 3;
        for (int x = 0; x < width; ++x, to += 3) {
            const unsigned char* pixel = row + std::size_t(columns[x]) * 3;
            to[0] = pixel[0];
            to[1] = pixel[1];
            to[2] = pixel[2];
        }
    }
    if (source.HasAlpha()) {
        target.SetAlpha();
        const unsigned char* alpha = source.GetAlpha();
        unsigned char* targetAlpha = target.GetAlpha();
        for (int y = 0; y < height; ++y) {
            const unsigned char* row = alpha + std::size_t(rows[y]) * sourceWidth;
            for (int x = 0; x < width; ++x) *targetAlpha++ = row[columns[x]];
        }
    }
    if (source.HasMask()) {
        target.SetMaskColour(source.GetMaskRed(), source.GetMaskGreen(), source.GetMaskBlue());
    }
    return target;
}
