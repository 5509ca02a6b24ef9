/*
 * Decodes a BMP held in memory into a wxImage in three stages. ReadLayout reads the file header
 * and one of the info header forms into a Layout: size, row order, bit depth, compression, masks,
 * and where the palette and the pixels start. ReadPalette fills the colour table. Then DecodeRows
 * writes uncompressed and bit-field rows, or RleDecoder writes RLE4 and RLE8 data. Each stage
 * checks the bytes it needs against the file size before reading, and any failure gives an empty
 * wxImage.
 */
#include "base/BmpDecoder.h"

#include <array>
#include <cstdint>

#include "base/ByteOrder.h"
#include "base/PictureHeader.h"

namespace {

// Values of the header's compression field that the decoder accepts.
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;
// Sizes of the "BM" file header, the OS/2 core header and the basic information header.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kInfoHeaderSize = 40;

struct Rgb {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
};

// Unused entries stay black, which is what an index beyond the declared table shows.
using Palette = std::array<Rgb, 256>;

struct Layout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool topDown = false;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = kRgb;
    std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha
    // Moves past any bit masks stored between the header and the colour table.
    std::size_t paletteAt = 0;
    std::size_t paletteEntry = 4;  // the oldest header has three bytes an entry
    std::size_t paletteCount = 0;
    std::size_t pixelsAt = 0;
};

// One colour of a bit-field pixel, scaled to eight bits.
class Channel {
public:
    // The shift is the count of zero bits below the mask, and m_max is the mask shifted down. Mask
    // 0x03E0 gives shift 5 and max 31.
    explicit Channel(std::uint32_t mask) : m_mask(mask) {
        while (mask != 0 && (mask & 1) == 0) {
            mask >>= 1;
            ++m_shift;
        }
        m_max = mask;
    }

    bool Present() const { return m_max != 0; }

    unsigned char Of(std::uint32_t pixel) const {
        const std::uint32_t value = (pixel & m_mask) >> m_shift;
        if (m_max == 255) return static_cast<unsigned char>(value);
        if (m_max == 0) return 0;
        // Scales to 0..255 with rounding: 16 of 31 gives (4080 + 15) / 31 = 132.
        return static_cast<unsigned char>((std::uint64_t{value} * 255 + m_max / 2) / m_max);
    }

private:
    std::uint32_t m_mask;
    int m_shift = 0;
    std::uint32_t m_max = 0;
};

// A field of the information header, or 0 when the header is too short to hold it (the OS/2
// headers end after any field).
std::uint32_t Field(const unsigned char* info, std::size_t infoSize, std::size_t at) {
    return at + 4 <= infoSize ? LittleEndian32(info + at) : 0;
}

// Bit depths each compression allows; any other compression value is refused.
bool BitCountFits(std::uint32_t bitCount, std::uint32_t compression) {
    switch (compression) {
        case kRgb:
            return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
                   bitCount == 24 || bitCount == 32;
        case kRle8:
            return bitCount == 8;
        case kRle4:
            return bitCount == 4;
        case kBitFields:
        case kAlphaBitFields:
            return bitCount == 16 || bitCount == 32;
        default:
            return false;
    }
}

void SetDefaultMasks(Layout& layout) {
    // Without masks, 16 bits is five bits each for red, green and blue, with the top bit unused.
    if (layout.bitCount == 16) layout.masks = {0x7C00, 0x03E0, 0x001F, 0};
    // The fourth byte is taken as alpha only when some pixel uses it (see DecodeRows).
    if (layout.bitCount == 32) layout.masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000u};
}

// Bit fields stand inside the larger headers, or right after the basic one.
bool ReadMasks(const unsigned char* data, std::size_t size, std::size_t infoSize, Layout& layout) {
    const unsigned char* info = data + kFileHeaderSize;
    // Headers longer than 40 bytes hold the masks at 40 to 55. Field gives 0 where the header ends
    // first, so a 52-byte header has no alpha mask.
    if (infoSize > kInfoHeaderSize) {
        for (std::size_t i = 0; i < 4; ++i) layout.masks[i] = Field(info, infoSize, 40 + 4 * i);
        return true;
    }
    const std::size_t count = layout.compression == kAlphaBitFields ? 4 : 3;
    if (size - layout.paletteAt < 4 * count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        layout.masks[i] = LittleEndian32(data + layout.paletteAt + 4 * i);
    }
    // The colour table, if any, comes after these masks.
    layout.paletteAt += 4 * count;
    return true;
}

bool ReadInfoHeader(const unsigned char* data, std::size_t size, std::size_t infoSize,
                    Layout& layout) {
    const unsigned char* info = data + kFileHeaderSize;
    // Width and height are signed 32-bit values. A negative height means top-down rows: -100 gives
    // height 100 with topDown set.
    layout.width = static_cast<std::int32_t>(Field(info, infoSize, 4));
    const std::int64_t height = static_cast<std::int32_t>(Field(info, infoSize, 8));
    layout.topDown = height < 0;
    layout.height = layout.topDown ? -height : height;
    // Bytes 12 and 13 hold the plane count and bytes 14 and 15 the bit count, so the upper half of
    // this 32-bit read is the bit count.
    layout.bitCount = Field(info, infoSize, 12) >> 16;
    layout.compression = Field(info, infoSize, 16);
    if (!BitCountFits(layout.bitCount, layout.compression)) return false;
    // Run-length coded rows only run bottom-up.
    if (layout.topDown && (layout.compression == kRle8 || layout.compression == kRle4)) {
        return false;
    }
    if (layout.compression == kBitFields || layout.compression == kAlphaBitFields) {
        if (!ReadMasks(data, size, infoSize, layout)) return false;
    } else {
        SetDefaultMasks(layout);
    }
    if (layout.bitCount <= 8) {
        const std::size_t full = std::size_t{1} << layout.bitCount;
        // Offset 32 holds the count of colours used. 0, or more than the depth can index, means a
        // full table: 8 bits with 300 declared reads 256 entries.
        const std::size_t declared = Field(info, infoSize, 32);
        layout.paletteCount = declared == 0 || declared > full ? full : declared;
    }
    return true;
}

bool ReadCoreHeader(const unsigned char* data, Layout& layout) {
    const unsigned char* info = data + kFileHeaderSize;
    // The core header has 16-bit width, height, planes and bit count. It has no compression field
    // or masks, and its rows always run bottom-up.
    layout.width = LittleEndian16(info + 4);
    layout.height = LittleEndian16(info + 6);
    layout.bitCount = LittleEndian16(info + 10);
    if (!BitCountFits(layout.bitCount, kRgb) || layout.bitCount == 16 || layout.bitCount == 32) {
        return false;
    }
    layout.paletteEntry = 3;
    if (layout.bitCount <= 8) layout.paletteCount = std::size_t{1} << layout.bitCount;
    return true;
}

bool ReadLayout(const unsigned char* data, std::size_t size, Layout& layout) {
    // Needs the file header plus the four-byte size field that starts the information header.
    if (size < kFileHeaderSize + 4 || data[0] != 'B' || data[1] != 'M') return false;
    layout.pixelsAt = LittleEndian32(data + 10);
    const std::size_t infoSize = LittleEndian32(data + kFileHeaderSize);
    if (infoSize > size - kFileHeaderSize) return false;
    layout.paletteAt = kFileHeaderSize + infoSize;
    // A 12-byte header is the core form. Sizes from 16 up are read as an information header,
    // because Field yields 0 for whatever a short one lacks; shorter sizes are refused.
    const bool read = infoSize == kCoreHeaderSize ? ReadCoreHeader(data, layout)
                      : infoSize >= 16            ? ReadInfoHeader(data, size, infoSize, layout)
                                                  : false;
    if (!read || layout.pixelsAt >= size) return false;
    return PictureSizeAllowed(layout.width, layout.height);
}

bool ReadPalette(const unsigned char* data, std::size_t size, const Layout& layout,
                 Palette& palette) {
    // Counts the whole entries between the table's start and the end of the file before reading
    // any.
    if ((size - layout.paletteAt) / layout.paletteEntry < layout.paletteCount) return false;
    for (std::size_t i = 0; i < layout.paletteCount; ++i) {
        const unsigned char* entry = data + layout.paletteAt + i * layout.paletteEntry;
        // Entries are stored blue, green, red; a four-byte entry ends with an unused byte.
        palette[i] = Rgb{entry[2], entry[1], entry[0]};
    }
    return true;
}

void PutColour(unsigned char* rgb, const Rgb& colour) {
    rgb[0] = colour.red;
    rgb[1] = colour.green;
    rgb[2] = colour.blue;
}

// Writes one stored row; returns whether any pixel had a non-zero alpha value.
bool DecodeRow(const unsigned char* row, const Layout& layout, const Palette& palette,
               const std::array<Channel, 4>& channels, unsigned char* rgb, unsigned char* alpha) {
    const std::size_t width = static_cast<std::size_t>(layout.width);
    const std::uint32_t bits = layout.bitCount;
    bool anyAlpha = false;
    for (std::size_t x = 0; x < width; ++x, rgb += 3) {
        if (bits <= 8) {
            // Packed pixels start at the high bits of a byte. At 4 bits, x = 3 is bit 12, so it is
            // byte 1 with shift 8 - 4 - 4 = 0, the low nibble.
            const std::size_t bit = x * bits;
            const unsigned shift = 8 - bits - (bit & 7);
            PutColour(rgb, palette[(row[bit >> 3] >> shift) & ((1u << bits) - 1)]);
            continue;
        }
        if (bits == 24) {
            // 24-bit pixels are stored blue, green, red.
            PutColour(rgb, Rgb{row[3 * x + 2], row[3 * x + 1], row[3 * x]});
            continue;
        }
        const std::uint32_t pixel =
            bits == 16 ? LittleEndian16(row + 2 * x) : LittleEndian32(row + 4 * x);
        PutColour(rgb, Rgb{channels[0].Of(pixel), channels[1].Of(pixel), channels[2].Of(pixel)});
        if (alpha) {
            alpha[x] = channels[3].Of(pixel);
            anyAlpha = anyAlpha || alpha[x] != 0;
        }
    }
    return anyAlpha;
}

bool DecodeRows(const unsigned char* data, std::size_t size, const Layout& layout,
                const Palette& palette, wxImage& image) {
    const std::size_t width = static_cast<std::size_t>(layout.width);
    const std::size_t height = static_cast<std::size_t>(layout.height);
    // Rows are padded to a multiple of four bytes: width 3 at 24 bits is 9 bytes of pixels in a
    // 12-byte stride, so two rows need 12 + 9 = 21 bytes.
    const std::size_t stride = (width * layout.bitCount + 31) / 32 * 4;
    const std::size_t rowBytes = (width * layout.bitCount + 7) / 8;
    // The last row may lack its padding; no row may lack pixels.
    if (size - layout.pixelsAt < stride * (height - 1) + rowBytes) return false;
    const std::array<Channel, 4> channels = {Channel(layout.masks[0]), Channel(layout.masks[1]),
                                             Channel(layout.masks[2]), Channel(layout.masks[3])};
    // There is an alpha plane only when an alpha mask exists: the 32-bit default, alpha bit
    // fields, or a mask from a larger header.
    if (channels[3].Present()) image.SetAlpha();
    bool anyAlpha = false;
    for (std::size_t stored = 0; stored < height; ++stored) {
        // Bottom-up files store the last image row first, so stored row 0 goes to row height - 1.
        const std::size_t y = layout.topDown ? stored : height - 1 - stored;
        unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() + y * width : nullptr;
        anyAlpha |= DecodeRow(data + layout.pixelsAt + stored * stride, layout, palette, channels,
                              image.GetData() + y * width * 3, alpha);
    }
    // Writers that leave the fourth byte at zero mean an opaque picture, not an invisible one.
    if (image.HasAlpha() && !anyAlpha) image.ClearAlpha();
    return true;
}

// Run-length coded pixels, bottom-up. Every run, literal block and skip is checked against the
// picture before a pixel is written.
class RleDecoder {
public:
    // m_x is the column within the current row; m_row counts stored rows from the bottom.
    RleDecoder(const Layout& layout, const Palette& palette, wxImage& image)
        : m_width(layout.width),
          m_height(layout.height),
          m_fourBits(layout.compression == kRle4),
          m_palette(palette),
          m_pixels(image.GetData()) {}

    bool Decode(const unsigned char* p, const unsigned char* end) {
        while (end - p >= 2) {
            // Each pair is a count and a value. A non-zero count repeats the value that many
            // times, and in RLE4 the two nibbles alternate.
            const unsigned count = p[0];
            const unsigned value = p[1];
            p += 2;
            if (count > 0) {
                if (!Fits(count)) return false;
                for (unsigned i = 0; i < count; ++i) Put(m_fourBits ? Nibble(value, i) : value);
            } else if (value == 0) {
                m_x = 0;
                ++m_row;
            } else if (value == 1) {
                return true;
            } else if (value == 2) {
                if (end - p < 2) return false;
                m_x += p[0];
                m_row += p[1];
                p += 2;
                // m_x may equal the width, a position at the end of the row where nothing is
                // written.
                if (m_x > m_width || m_row >= m_height) return false;
            } else {
                // Absolute mode: value pixels taken literally, padded to an even byte count. Five
                // RLE4 pixels take 3 bytes, read as 4.
                const std::size_t bytes = m_fourBits ? (value + 1) / 2 : value;
                const std::size_t padded = bytes + (bytes & 1);
                if (static_cast<std::size_t>(end - p) < padded || !Fits(value)) return false;
                for (unsigned i = 0; i < value; ++i) {
                    Put(m_fourBits ? Nibble(p[i / 2], i) : p[i]);
                }
                p += padded;
            }
        }
        // Data that ends without its end marker is whole only if every row was ended.
        return m_row >= m_height;
    }

private:
    // The high nibble holds the first pixel of each pair.
    static unsigned Nibble(unsigned byte, unsigned i) { return i % 2 == 0 ? byte >> 4 : byte & 15; }

    // A run must stay inside the current row, and the row inside the picture.
    bool Fits(unsigned count) const { return m_row < m_height && m_x + count <= m_width; }

    void Put(unsigned index) {
        // Stored row 0 is the bottom row of the image.
        const std::int64_t y = m_height - 1 - m_row;
        PutColour(m_pixels + (y * m_width + m_x) * 3, m_palette[index]);
        ++m_x;
    }

    const std::int64_t m_width;
    const std::int64_t m_height;
    const bool m_fourBits;
    const Palette& m_palette;
    unsigned char* const m_pixels;
    std::int64_t m_x = 0;
    std::int64_t m_row = 0;
};

}  // namespace

wxImage DecodeBmp(const unsigned char* data, std::size_t size) {
    Layout layout;
    Palette palette;
    // The palette can only be read after the layout, because bit masks stored after the header
    // move where the table starts.
    if (!ReadLayout(data, size, layout) || !ReadPalette(data, size, layout, palette)) {
        return wxImage();
    }
    const bool runLength = layout.compression == kRle8 || layout.compression == kRle4;
    wxImage image;
    // Only run-length coded pictures can leave pixels unwritten.
    if (!image.Create(static_cast<int>(layout.width), static_cast<int>(layout.height), runLength)) {
        return wxImage();
    }
    const bool decoded =
        runLength ? RleDecoder(layout, palette, image).Decode(data + layout.pixelsAt, data + size)
                  : DecodeRows(data, size, layout, palette, image);
    return decoded ? image : wxImage();
}
