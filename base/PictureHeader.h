#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

enum class PictureFormat { None, Png, Jpeg, Bmp, WebP };

// The size a picture file announces, read without decoding it.
struct PictureHeader {
    bool ok = false;  // the header is readable (for JPEG: the data also reaches its end marker)
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// Larger pictures are refused before any pixel buffer is made for them, wherever they come from
// (a dropped file, the clipboard, the outside editor). 64 megapixels hold an 8K screen and a
// 50-megapixel photo, and keep a decoded picture's RGBA size within 256 MB.
constexpr std::int64_t kMaxPictureSide = 16384;
constexpr std::int64_t kMaxPicturePixels = 64'000'000;

PictureHeader ReadPictureHeader(const unsigned char* data, std::size_t size, PictureFormat format);

// At least one pixel on each side and within both limits.
bool PictureSizeAllowed(std::int64_t width, std::int64_t height);

// Reads count bytes at offset; false when the data has no such bytes.
using ReadBytesAt =
    std::function<bool(std::uint64_t offset, unsigned char* bytes, std::size_t count)>;

// Whether a PNG of size bytes is whole: every chunk from the header on lies inside it, up to and
// including the end chunk. The toolkit's PNG reader does not notice the end of its data, so a
// cut-off file, or a chunk claiming gigabytes, keeps libpng reading nothing for seconds.
bool PngChunksWhole(std::uint64_t size, const ReadBytesAt& readAt);
