#include "base/AreaScale.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// One source pixel under a target pixel and how much of it lies there, in 1/target units.
struct Cover {
    int source;
    std::int64_t weight;
};

// For each target pixel along an axis, the source pixels it covers. Target pixel t spans
// [t * source, (t + 1) * source) and source pixel s spans [s * target, (s + 1) * target), both
// measured in 1/target of a source pixel, so every overlap is a whole number.
std::vector<std::vector<Cover>> Covers(int target, int source) {
    std::vector<std::vector<Cover>> covers(target);
    for (int t = 0; t < target; ++t) {
        const std::int64_t begin = std::int64_t{t} * source;
        const std::int64_t end = begin + source;
        for (int s = static_cast<int>(begin / target); s < source; ++s) {
            const std::int64_t from = std::max(begin, std::int64_t{s} * target);
            const std::int64_t to = std::min(end, std::int64_t{s + 1} * target);
            if (from >= to) break;
            covers[t].push_back({s, to - from});
        }
    }
    return covers;
}

std::uint8_t Rounded(std::int64_t sum, std::int64_t divisor) {
    return static_cast<std::uint8_t>((2 * sum + divisor) / (2 * divisor));
}

}  // namespace

wxImage ScaleByArea(const wxImage& source, int width, int height) {
    wxImage target;
    if (!source.IsOk() || width < 1 || height < 1 || !target.Create(width, height, false)) {
        return target;
    }
    const bool alpha = source.HasAlpha();
    if (alpha) target.SetAlpha();
    const auto columns = Covers(width, source.GetWidth());
    const auto rows = Covers(height, source.GetHeight());
    const std::int64_t area = std::int64_t{source.GetWidth()} * source.GetHeight();
    const unsigned char* rgb = source.GetData();
    const unsigned char* sourceAlpha = source.GetAlpha();
    const std::size_t sourceWidth = source.GetWidth();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::int64_t weighted[3] = {0, 0, 0};  // colour times alpha times cover
            std::int64_t plain[3] = {0, 0, 0};     // colour times cover, for all-clear areas
            std::int64_t opacity = 0;
            for (const Cover& row : rows[y]) {
                for (const Cover& column : columns[x]) {
                    const std::size_t at = std::size_t(row.source) * sourceWidth + column.source;
                    const std::int64_t cover = row.weight * column.weight;
                    const std::int64_t a = alpha ? sourceAlpha[at] : 255;
                    for (int c = 0; c < 3; ++c) {
                        weighted[c] += rgb[at * 3 + c] * a * cover;
                        plain[c] += rgb[at * 3 + c] * cover;
                    }
                    opacity += a * cover;
                }
            }
            unsigned char* out = target.GetData() + (std::size_t(y) * width + x) * 3;
            for (int c = 0; c < 3; ++c) {
                out[c] = opacity > 0 ? Rounded(weighted[c], opacity) : Rounded(plain[c], area);
            }
            if (alpha) target.GetAlpha()[std::size_t(y) * width + x] = Rounded(opacity, area);
        }
    }
    return target;
}
