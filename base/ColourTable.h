#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// One colour of a picture, eight bits per channel.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Rgb& other) const {
        return red == other.red && green == other.green && blue == other.blue;
    }
};

// An inclusive range of values for each channel, red, green, blue.
struct ColourBox {
    std::array<std::uint8_t, 3> low{};
    std::array<std::uint8_t, 3> high{};
};

// Answers "does this colour lie within the offset of any picked colour" with one lookup, however
// many colours were picked: a bit for every possible colour, set by growing each picked colour
// into the box of its tolerance.
class ColourTable {
public:
    // offset 0 matches exact colours only; bounds are clamped to 0 … 255 per channel.
    ColourTable(const std::vector<Rgb>& picked, int offset);

    bool Matches(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const {
        return InBounds(red, green, blue) && BoundedMatch(red, green, blue);
    }

    // Matches() for a colour already known to lie inside Bounds(); no branch, so that the
    // lookups of neighbouring pixels overlap.
    bool BoundedMatch(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const {
        const std::size_t row = (std::size_t(red) << 8) | green;
        return (m_bits[row * kWordsPerRow + (blue >> 6)] >> (blue & 63)) & 1u;
    }

    // Nothing matches a table without picked colours, and its boxes mean nothing.
    bool Empty() const { return m_empty; }
    // Every matching colour lies inside this box.
    const ColourBox& Bounds() const { return m_bounds; }
    // Every colour inside this box matches: the first picked colour's own box, grown in red and
    // green while it stays inside the matching colours. Pixels in it need no lookup.
    const ColourBox& Core() const { return m_core; }

private:
    static constexpr int kWordsPerRow = 4;  // 256 blue values

    bool InBounds(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const {
        return !m_empty && red >= m_bounds.low[0] && red <= m_bounds.high[0] &&
               green >= m_bounds.low[1] && green <= m_bounds.high[1] && blue >= m_bounds.low[2] &&
               blue <= m_bounds.high[2];
    }

    void FindBoxes(const std::vector<Rgb>& picked, int offset);
    void ClearBoundedRows();
    void MarkAlongBlue(const std::vector<Rgb>& picked, int offset);
    void GrowAlongGreen(const std::vector<Rgb>& picked, int offset);
    void GrowAlongRed(int offset);
    void GrowCore();
    bool GrowCoreFace(int channel, bool upwards,
                      const std::function<bool(const ColourBox&)>& allMatch);
    bool RowMatchesBetween(std::size_t row, int low, int high) const;

    // Bit (red, green, blue) lives in word ((red * 256 + green) * 4 + blue / 64). Only the rows
    // inside the bounds are ever written or read, and only they are cleared.
    std::unique_ptr<std::uint64_t[]> m_bits;
    bool m_empty = true;
    ColourBox m_bounds;
    ColourBox m_core;
};
