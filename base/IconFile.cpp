/*
 * Builds the bytes of an icon file from a list of pictures, each at most 256 pixels a side.
 * Pictures with a side of exactly 256 are stored as PNG; smaller ones as an uncompressed 32-bit
 * bitmap followed by an AND mask. The directory header and its entries come first, each entry
 * giving its data's size and offset, then the data of every picture in order.
 */
#include "base/IconFile.h"

#include <wx/mstream.h>

#include <cstdint>

namespace {

constexpr int kLargestSide = 256;
constexpr std::size_t kDirectoryBytes = 6;
constexpr std::size_t kEntryBytes = 16;
constexpr std::size_t kBitmapHeaderBytes = 40;

// Little-endian, as every multi-byte field of the format is.
void Put16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Rows bottom up: the colours as blue, green, red, alpha, then the mask, one bit a pixel with its
// rows padded to four bytes, set where the pixel is clear, for readers that ignore alpha.
std::string BitmapEntry(const wxImage& picture) {
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    // Each mask row takes one bit a pixel, rounded up to 32 bits: a width of 40 gives 8 bytes.
    const std::size_t maskStride = ((width + 31) / 32) * 4;
    std::string out;
    Put32(out, kBitmapHeaderBytes);
    Put32(out, width);
    Put32(out, 2 * height);  // the colours and the mask, stacked
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0);  // uncompressed
    // The image size counts both colour and mask bytes: a 16 by 16 picture gives (64 + 4) * 16 =
    // 1088.
    Put32(out, static_cast<std::uint32_t>((std::size_t(width) * 4 + maskStride) * height));
    // Resolution and palette counts, all zero.
    for (int i = 0; i < 4; ++i) Put32(out, 0);
    const unsigned char* rgb = picture.GetData();
    const unsigned char* alpha = picture.HasAlpha() ? picture.GetAlpha() : nullptr;
    const std::size_t colourStart = out.size();
    out.resize(colourStart + std::size_t(width) * height * 4);
    char* to = &out[colourStart];
    for (int y = height - 1; y >= 0; --y) {
        const std::size_t row = std::size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            const unsigned char* from = rgb + (row + x) * 3;
            *to++ = static_cast<char>(from[2]);
            *to++ = static_cast<char>(from[1]);
            *to++ = static_cast<char>(from[0]);
            *to++ = static_cast<char>(alpha ? alpha[row + x] : wxIMAGE_ALPHA_OPAQUE);
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        std::string maskRow(maskStride, '\0');
        // Without alpha the mask stays all zero, so every pixel is drawn.
        for (int x = 0; alpha && x < width; ++x) {
            if (alpha[std::size_t(y) * width + x] == wxIMAGE_ALPHA_TRANSPARENT) {
                // The leftmost pixel of each byte takes its highest bit: x = 10 sets 0x20 in byte
                // 1.
                maskRow[x / 8] = static_cast<char>(maskRow[x / 8] | (0x80 >> (x % 8)));
            }
        }
        out += maskRow;
    }
    return out;
}

std::string PngEntry(const wxImage& picture) {
    wxImage copy = picture.Copy();
    // Giving the copy an alpha channel makes the PNG hold one even for pictures that had none.
    if (!copy.HasAlpha()) copy.InitAlpha();
    wxMemoryOutputStream stream;
    if (!copy.SaveFile(stream, wxBITMAP_TYPE_PNG)) return std::string();
    std::string bytes(stream.GetLength(), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

}  // namespace

std::string EncodeIcon(const std::vector<wxImage>& pictures) {
    std::vector<std::string> entries;
    for (const wxImage& picture : pictures) {
        if (!picture.IsOk() || picture.GetWidth() > kLargestSide ||
            picture.GetHeight() > kLargestSide) {
            return std::string();
        }
        const bool large = picture.GetWidth() == kLargestSide || picture.GetHeight() == kLargestSide;
        entries.push_back(large ? PngEntry(picture) : BitmapEntry(picture));
        // A failed PNG encoding gives an empty entry, and so an empty result.
        if (entries.back().empty()) return std::string();
    }
    std::string out;
    Put16(out, 0);
    Put16(out, 1);  // an icon, not a cursor
    Put16(out, static_cast<unsigned>(pictures.size()));
    // Data starts after the 6-byte header and the 16-byte entries: three pictures put the first at
    // 54.
    std::size_t offset = kDirectoryBytes + kEntryBytes * pictures.size();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // A side of 256 is written as 0.
        out += static_cast<char>(pictures[i].GetWidth() % kLargestSide);
        out += static_cast<char>(pictures[i].GetHeight() % kLargestSide);
        out += '\0';  // no palette
        out += '\0';
        Put16(out, 1);
        Put16(out, 32);
        Put32(out, static_cast<std::uint32_t>(entries[i].size()));
        Put32(out, static_cast<std::uint32_t>(offset));
        offset += entries[i].size();
    }
    for (const std::string& entry : entries) out += entry;
    return out;
}
