/*
 * Clears the alpha of pixels close to picked colours, and lists a picture's distinct colours.
 * ClearPickedColours builds a ColourTable and passes the RGB and alpha blocks to ClearMatching.
 * With SSE2, ClearMatching sorts sixteen pixels at a time against the table's Bounds and Core,
 * asks BoundedMatch only about the pixels in between, and leaves the tail to ClearEach. Without
 * SSE2, ClearEach tests every pixel.
 */
#include "base/Transparency.h"

#include <algorithm>
#include <cstddef>
#include <unordered_set>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

std::size_t PixelCount(const wxImage& image) {
    return std::size_t(image.GetWidth()) * std::size_t(image.GetHeight());
}

// The window is clipped to 0..255: centre 250 with offset 10 accepts 240 to 255.
bool Within(int value, int centre, int offset) {
    return value >= std::max(0, centre - offset) && value <= std::min(255, centre + offset);
}

bool MatchesAny(const unsigned char* pixel, const std::vector<Rgb>& picked, int offset) {
    for (const Rgb& colour : picked) {
        if (Within(pixel[0], colour.red, offset) && Within(pixel[1], colour.green, offset) &&
            Within(pixel[2], colour.blue, offset)) {
            return true;
        }
    }
    return false;
}

void ClearEach(const unsigned char* rgb, unsigned char* alpha, std::size_t count,
               const ColourTable& table) {
    // rgb advances three bytes per pixel while alpha is indexed by i, because the two blocks are
    // separate.
    for (std::size_t i = 0; i < count; ++i, rgb += 3) {
        if (table.Matches(rgb[0], rgb[1], rgb[2])) alpha[i] = 0;
    }
}

#if defined(__SSE2__)

// Sixteen pixels at a time, as three vectors of interleaved channels: range tests on all 48
// bytes at once sort out the pixels inside the core (cleared) and those outside the bounds
// (kept), so that only the pixels in between are looked up one by one.
constexpr int kGroup = 16;
// Bit 3j of a group's byte mask stands for pixel j.
constexpr std::uint64_t kPixelBits = 0x249249249249ull;

// value − low ≤ width, unsigned, for each byte: one subtraction covers both bounds.
struct InterleavedBox {
    __m128i low[3];
    __m128i width[3];
};

// Byte i holds channel i % 3, as in interleaved RGB; 16 is not a multiple of 3, so the three
// vectors start on red, green and blue in turn.
InterleavedBox Interleave(const ColourBox& box) {
    alignas(16) std::uint8_t low[3 * kGroup];
    alignas(16) std::uint8_t width[3 * kGroup];
    for (int i = 0; i < 3 * kGroup; ++i) {
        low[i] = box.low[i % 3];
        width[i] = std::uint8_t(box.high[i % 3] - box.low[i % 3]);
    }
    InterleavedBox result;
    for (int k = 0; k < 3; ++k) {
        result.low[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(low + k * kGroup));
        result.width[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(width + k * kGroup));
    }
    return result;
}

// Bit 3j set when all three channels of pixel j lie inside the box.
inline std::uint64_t PixelsInside(const __m128i (&pixels)[3], const InterleavedBox& box) {
    std::uint64_t bytes = 0;
    for (int k = 0; k < 3; ++k) {
        // The subtraction wraps: with low 10 and width 10, the value 25 gives 15 and the value 5
        // gives 251, both above 10 and so outside.
        const __m128i above = _mm_sub_epi8(pixels[k], box.low[k]);
        const __m128i inside = _mm_cmpeq_epi8(_mm_min_epu8(above, box.width[k]), above);
        bytes |= std::uint64_t(unsigned(_mm_movemask_epi8(inside))) << (kGroup * k);
    }
    // Bits 3j, 3j+1 and 3j+2 are pixel j's three channels; the shifts line them up on bit 3j, and
    // kPixelBits keeps only those bits.
    return bytes & (bytes >> 1) & (bytes >> 2) & kPixelBits;
}

// Alpha bytes whose pixel bit is set become 0.
inline void ClearGroup(unsigned char* alpha, std::uint64_t pixels) {
    auto* target = reinterpret_cast<__m128i*>(alpha);
    // A group that lies wholly in the core is zeroed with one store.
    if (pixels == kPixelBits) {
        _mm_storeu_si128(target, _mm_setzero_si128());
        return;
    }
    alignas(16) std::uint8_t keep[kGroup];
    // Each cleared pixel gets a 0 byte and every other pixel gets 0xFF, so the AND keeps the alpha
    // of those others.
    for (int j = 0; j < kGroup; ++j) keep[j] = (pixels >> (3 * j)) & 1 ? 0 : 0xFF;
    const __m128i mask = _mm_load_si128(reinterpret_cast<const __m128i*>(keep));
    _mm_storeu_si128(target, _mm_and_si128(mask, _mm_loadu_si128(target)));
}

void ClearMatching(const unsigned char* rgb, unsigned char* alpha, std::size_t count,
                   const ColourTable& table) {
    const InterleavedBox bounds = Interleave(table.Bounds());
    const InterleavedBox core = Interleave(table.Core());
    std::size_t i = 0;
    // The loop stops when fewer than sixteen pixels remain, so the 48-byte loads never read past
    // the RGB block.
    for (; i + kGroup <= count; i += kGroup, rgb += 3 * kGroup) {
        const __m128i pixels[3] = {_mm_loadu_si128(reinterpret_cast<const __m128i*>(rgb)),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgb + 16)),
                                   _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgb + 32))};
        const std::uint64_t inBounds = PixelsInside(pixels, bounds);
        // No pixel lies within the bounds, so none can match.
        if (!inBounds) continue;
        const std::uint64_t inCore = PixelsInside(pixels, core);
        if (inCore) ClearGroup(alpha + i, inCore);
        for (std::uint64_t rest = inBounds & ~inCore; rest; rest &= rest - 1) {
            // ctz finds bit 3j of the lowest pending pixel; rest & (rest − 1) then clears that bit
            // and moves on to the next.
            const int j = __builtin_ctzll(rest) / 3;
            const unsigned char* pixel = rgb + 3 * j;
            const unsigned match = table.BoundedMatch(pixel[0], pixel[1], pixel[2]);
            // A match of 1 makes the mask 0 and clears the byte; a match of 0 wraps to 0xFF and
            // keeps it.
            alpha[i + j] &= std::uint8_t(match - 1);
        }
    }
    // The tail of up to fifteen pixels; rgb has already been advanced past the groups.
    ClearEach(rgb, alpha + i, count - i, table);
}

#else

void ClearMatching(const unsigned char* rgb, unsigned char* alpha, std::size_t count,
                   const ColourTable& table) {
    ClearEach(rgb, alpha, count, table);
}

#endif

}  // namespace

wxImage MakePickedColoursTransparent(const wxImage& image, const std::vector<Rgb>& picked,
                                     int offset) {
    if (!image.IsOk()) return wxImage();
    wxImage result = image.Copy();
    if (!result.HasAlpha()) result.InitAlpha();
    ClearPickedColours(result, picked, offset);
    return result;
}

void ClearPickedColours(wxImage& image, const std::vector<Rgb>& picked, int offset) {
    // With no picked colour nothing can match, so no table is built.
    if (picked.empty() || !image.HasAlpha()) return;
    ClearMatching(image.GetData(), image.GetAlpha(), PixelCount(image),
                  ColourTable(picked, offset));
}

void ClearPickedColoursOneByOne(wxImage& image, const std::vector<Rgb>& picked, int offset) {
    if (!image.HasAlpha()) return;
    const unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    const std::size_t count = PixelCount(image);
    for (std::size_t i = 0; i < count; ++i, rgb += 3) {
        if (MatchesAny(rgb, picked, offset)) alpha[i] = 0;
    }
}

std::vector<Rgb> DistinctColours(const wxImage& picture) {
    std::vector<Rgb> colours;
    if (!picture.IsOk()) return colours;
    std::unordered_set<unsigned> seen;
    const unsigned char* rgb = picture.GetData();
    const std::size_t count = PixelCount(picture);
    for (std::size_t i = 0; i < count; ++i, rgb += 3) {
        // The channels packed into 24 bits form the key; insert reports only a first occurrence,
        // so the list follows first appearance.
        if (seen.insert((unsigned(rgb[0]) << 16) | (unsigned(rgb[1]) << 8) | rgb[2]).second) {
            colours.push_back({rgb[0], rgb[1], rgb[2]});
        }
    }
    return colours;
}
