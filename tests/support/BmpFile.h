#pragma once

// BMP files made by the tests: the basic 40-byte header, an optional block of bit-field masks, a
// palette and the pixel bytes exactly as given, so that a test can write any run-length stream.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

struct BmpSpec {
    std::int32_t width = 4;
    std::int32_t height = 4;  // negative: rows stored top-down
    int bitCount = 8;
    std::uint32_t compression = 0;       // 0 plain, 1 RLE8, 2 RLE4, 3 bit fields
    std::vector<std::uint32_t> palette;  // 0xRRGGBB
    std::uint32_t coloursUsed = 0;       // the declared table size; 0 says 2^bitCount
    std::vector<std::uint32_t> masks;    // written right after the header
    std::string pixels;
};

namespace bmp {

inline void Put(std::string& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes += char(value >> (8 * i));
}

inline std::string File(const BmpSpec& spec) {
    const std::uint32_t pixelsAt =
        14 + 40 + 4 * std::uint32_t(spec.masks.size() + spec.palette.size());
    std::string bytes = "BM";
    Put(bytes, pixelsAt + std::uint32_t(spec.pixels.size()), 4);
    Put(bytes, 0, 4);
    Put(bytes, pixelsAt, 4);
    Put(bytes, 40, 4);
    Put(bytes, std::uint32_t(spec.width), 4);
    Put(bytes, std::uint32_t(spec.height), 4);
    Put(bytes, 1, 2);
    Put(bytes, std::uint32_t(spec.bitCount), 2);
    Put(bytes, spec.compression, 4);
    Put(bytes, std::uint32_t(spec.pixels.size()), 4);
    Put(bytes, 2835, 4);
    Put(bytes, 2835, 4);
    Put(bytes, spec.coloursUsed, 4);
    Put(bytes, 0, 4);
    for (std::uint32_t mask : spec.masks) Put(bytes, mask, 4);
    for (std::uint32_t colour : spec.palette) Put(bytes, colour, 4);
    return bytes + spec.pixels;
}

// A run-length stream written as bytes, e.g. Stream({4, 1, 0, 0, 0, 1}).
inline std::string Stream(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values) bytes += char(value);
    return bytes;
}

inline std::vector<std::uint32_t> GreyPalette(int count) {
    std::vector<std::uint32_t> palette;
    for (int i = 0; i < count; ++i) {
        palette.push_back(0x010101u * std::uint32_t(i * 255 / (count - 1)));
    }
    return palette;
}

// A run-length picture (4 x 4 unless told) of a grey table with the given stream.
inline std::string Rle8(const std::string& stream, std::int32_t width = 4,
                        std::int32_t height = 4) {
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.compression = 1;
    spec.palette = GreyPalette(256);
    spec.pixels = stream;
    return File(spec);
}

inline std::string Rle4(const std::string& stream) {
    BmpSpec spec;
    spec.bitCount = 4;
    spec.compression = 2;
    spec.palette = GreyPalette(16);
    spec.pixels = stream;
    return File(spec);
}

}  // namespace bmp
