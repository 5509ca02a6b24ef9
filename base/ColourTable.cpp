#include "base/ColourTable.h"

#include <algorithm>
#include <cstddef>
#include <functional>

namespace {

constexpr int kLevels = 256;
// Columns of words grown together; small enough that both helper arrays stay in the cache.
constexpr int kColumnChunk = 64;

// Bits first … last of a word set.
std::uint64_t BitsBetween(int first, int last) {
    const std::uint64_t ones =
        last - first == 63 ? ~std::uint64_t(0) : ((std::uint64_t(1) << (last - first + 1)) - 1);
    return ones << first;
}

void SetBitRange(std::uint64_t* row, int low, int high) {
    for (int word = low / 64; word <= high / 64; ++word) {
        const int first = std::max(low, word * 64) - word * 64;
        const int last = std::min(high, word * 64 + 63) - word * 64;
        row[word] |= BitsBetween(first, last);
    }
}

// Lines of `width` words, `count` of them `stride` words apart, become the OR of their
// neighbours within `radius` (van Herk / Gil-Werman: three passes whatever the radius). The
// lines are padded with `radius` empty lines at both ends and cut into blocks of the window's
// length; a window then spans the end of one block and the start of the next.
void GrowLines(std::uint64_t* base, int count, std::size_t stride, int width, int radius) {
    const int window = 2 * radius + 1;
    const int padded = count + 2 * radius;
    const int chunk = std::min(kColumnChunk, width);
    // Every element is written before it is read, so the arrays start uncleared.
    const std::unique_ptr<std::uint64_t[]> prefixes(new std::uint64_t[std::size_t(padded) * chunk]);
    const std::unique_ptr<std::uint64_t[]> suffixes(new std::uint64_t[std::size_t(padded) * chunk]);
    for (int column = 0; column < width; column += chunk) {
        const int columns = std::min(chunk, width - column);
        auto line = [&](int i) -> const std::uint64_t* {
            const int original = i - radius;
            if (original < 0 || original >= count) return nullptr;
            return base + std::size_t(original) * stride + column;
        };
        for (int i = 0; i < padded; ++i) {
            const std::uint64_t* in = line(i);
            std::uint64_t* out = &prefixes[std::size_t(i) * chunk];
            const std::uint64_t* before = i % window == 0 ? nullptr : out - chunk;
            for (int k = 0; k < columns; ++k) out[k] = (in ? in[k] : 0) | (before ? before[k] : 0);
        }
        for (int i = padded - 1; i >= 0; --i) {
            const std::uint64_t* in = line(i);
            std::uint64_t* out = &suffixes[std::size_t(i) * chunk];
            const bool blockEnd = i % window == window - 1 || i == padded - 1;
            const std::uint64_t* after = blockEnd ? nullptr : out + chunk;
            for (int k = 0; k < columns; ++k) out[k] = (in ? in[k] : 0) | (after ? after[k] : 0);
        }
        for (int i = 0; i < count; ++i) {
            const std::uint64_t* low = &suffixes[std::size_t(i) * chunk];
            const std::uint64_t* high = &prefixes[std::size_t(i + 2 * radius) * chunk];
            std::uint64_t* out = base + std::size_t(i) * stride + column;
            for (int k = 0; k < columns; ++k) out[k] = low[k] | high[k];
        }
    }
}

}  // namespace

ColourTable::ColourTable(const std::vector<Rgb>& picked, int offset) {
    if (picked.empty()) return;
    m_bits.reset(new std::uint64_t[std::size_t(kLevels) * kLevels * kWordsPerRow]);
    offset = std::clamp(offset, 0, kLevels - 1);
    FindBoxes(picked, offset);
    ClearBoundedRows();
    MarkAlongBlue(picked, offset);
    if (offset > 0) {
        GrowAlongGreen(picked, offset);
        GrowAlongRed(offset);
    }
    GrowCore();
}

void ColourTable::FindBoxes(const std::vector<Rgb>& picked, int offset) {
    std::array<int, 3> lowest{255, 255, 255};
    std::array<int, 3> highest{0, 0, 0};
    for (const Rgb& colour : picked) {
        const int channels[] = {colour.red, colour.green, colour.blue};
        for (int c = 0; c < 3; ++c) {
            lowest[c] = std::min(lowest[c], channels[c]);
            highest[c] = std::max(highest[c], channels[c]);
        }
    }
    m_empty = false;
    const int seed[] = {picked.front().red, picked.front().green, picked.front().blue};
    for (int c = 0; c < 3; ++c) {
        m_bounds.low[c] = std::uint8_t(std::max(0, lowest[c] - offset));
        m_bounds.high[c] = std::uint8_t(std::min(kLevels - 1, highest[c] + offset));
        m_core.low[c] = std::uint8_t(std::max(0, seed[c] - offset));
        m_core.high[c] = std::uint8_t(std::min(kLevels - 1, seed[c] + offset));
    }
}

void ColourTable::ClearBoundedRows() {
    const std::size_t planeWords = std::size_t(kLevels) * kWordsPerRow;
    const std::size_t rowsWords = (m_bounds.high[1] - m_bounds.low[1] + 1) * kWordsPerRow;
    for (int red = m_bounds.low[0]; red <= m_bounds.high[0]; ++red) {
        std::uint64_t* rows = &m_bits[red * planeWords + m_bounds.low[1] * kWordsPerRow];
        std::fill(rows, rows + rowsWords, 0);
    }
}

void ColourTable::MarkAlongBlue(const std::vector<Rgb>& picked, int offset) {
    for (const Rgb& colour : picked) {
        const std::size_t row = (std::size_t(colour.red) << 8) | colour.green;
        SetBitRange(&m_bits[row * kWordsPerRow], std::max(0, colour.blue - offset),
                    std::min(kLevels - 1, colour.blue + offset));
    }
}

// Growing touches only the rows inside the bounds: nothing can reach the others.
void ColourTable::GrowAlongGreen(const std::vector<Rgb>& picked, int offset) {
    // Only planes holding a picked colour have anything to grow yet.
    bool holdsPick[kLevels] = {};
    for (const Rgb& colour : picked) holdsPick[colour.red] = true;
    const std::size_t planeWords = std::size_t(kLevels) * kWordsPerRow;
    const int greens = m_bounds.high[1] - m_bounds.low[1] + 1;
    for (int red = 0; red < kLevels; ++red) {
        if (!holdsPick[red]) continue;
        std::uint64_t* rows = &m_bits[red * planeWords + m_bounds.low[1] * kWordsPerRow];
        GrowLines(rows, greens, kWordsPerRow, kWordsPerRow, offset);
    }
}

void ColourTable::GrowAlongRed(int offset) {
    const std::size_t planeWords = std::size_t(kLevels) * kWordsPerRow;
    const int reds = m_bounds.high[0] - m_bounds.low[0] + 1;
    const int greens = m_bounds.high[1] - m_bounds.low[1] + 1;
    std::uint64_t* first = &m_bits[m_bounds.low[0] * planeWords + m_bounds.low[1] * kWordsPerRow];
    GrowLines(first, reds, planeWords, greens * kWordsPerRow, offset);
}

// The core keeps the blue range of the picked colour it started from and grows in red and
// green over the rows that match throughout that range, counted in a summed-area table so that
// every trial rectangle costs four reads.
void ColourTable::GrowCore() {
    const int reds = m_bounds.high[0] - m_bounds.low[0] + 1;
    const int greens = m_bounds.high[1] - m_bounds.low[1] + 1;
    const int stride = greens + 1;
    std::vector<int> sums(std::size_t(reds + 1) * stride, 0);
    for (int r = 0; r < reds; ++r) {
        for (int g = 0; g < greens; ++g) {
            const std::size_t row =
                (std::size_t(m_bounds.low[0] + r) << 8) | std::size_t(m_bounds.low[1] + g);
            const int full = RowMatchesBetween(row, m_core.low[2], m_core.high[2]) ? 1 : 0;
            sums[(r + 1) * stride + g + 1] =
                full + sums[r * stride + g + 1] + sums[(r + 1) * stride + g] - sums[r * stride + g];
        }
    }
    const auto allMatch = [&](const ColourBox& box) {
        const int r0 = box.low[0] - m_bounds.low[0];
        const int r1 = box.high[0] - m_bounds.low[0] + 1;
        const int g0 = box.low[1] - m_bounds.low[1];
        const int g1 = box.high[1] - m_bounds.low[1] + 1;
        const int count = sums[r1 * stride + g1] - sums[r0 * stride + g1] - sums[r1 * stride + g0] +
                          sums[r0 * stride + g0];
        return count == (r1 - r0) * (g1 - g0);
    };
    for (bool grew = true; grew;) {
        grew = false;
        for (int channel = 0; channel < 2; ++channel) {
            grew = GrowCoreFace(channel, false, allMatch) || grew;
            grew = GrowCoreFace(channel, true, allMatch) || grew;
        }
    }
}

// Moves one face of the core outwards as far as the slab it adds still matches throughout:
// steps double while they fit, then halve.
bool ColourTable::GrowCoreFace(int channel, bool upwards,
                               const std::function<bool(const ColourBox&)>& allMatch) {
    const int limit = upwards ? m_bounds.high[channel] - m_core.high[channel]
                              : m_core.low[channel] - m_bounds.low[channel];
    int grown = 0;
    int step = 1;
    while (step > 0 && grown < limit) {
        step = std::min(step, limit - grown);
        ColourBox slab = m_core;
        if (upwards) {
            slab.low[channel] = std::uint8_t(m_core.high[channel] + grown + 1);
            slab.high[channel] = std::uint8_t(m_core.high[channel] + grown + step);
        } else {
            slab.high[channel] = std::uint8_t(m_core.low[channel] - grown - 1);
            slab.low[channel] = std::uint8_t(m_core.low[channel] - grown - step);
        }
        if (allMatch(slab)) {
            grown += step;
            step *= 2;
        } else {
            step /= 2;
        }
    }
    if (upwards) {
        m_core.high[channel] = std::uint8_t(m_core.high[channel] + grown);
    } else {
        m_core.low[channel] = std::uint8_t(m_core.low[channel] - grown);
    }
    return grown > 0;
}

bool ColourTable::RowMatchesBetween(std::size_t row, int low, int high) const {
    const std::uint64_t* words = &m_bits[row * kWordsPerRow];
    for (int word = low / 64; word <= high / 64; ++word) {
        const int first = std::max(low, word * 64) - word * 64;
        const int last = std::min(high, word * 64 + 63) - word * 64;
        const std::uint64_t wanted = BitsBetween(first, last);
        if ((words[word] & wanted) != wanted) return false;
    }
    return true;
}
