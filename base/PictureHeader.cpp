/*
 * Reads a picture's announced size from the leading bytes of PNG, JPEG, BMP or WebP data without
 * decoding it, and checks sizes against the limits. ReadPictureHeader picks a reader by format,
 * and the JPEG reader walks every segment and scan to the end marker. PngChunksWhole walks a PNG's
 * chunks through a caller's read function, so the data need not be in memory.
 */
#include "base/PictureHeader.h"

#include <webp/decode.h>

#include <cstdlib>
#include <cstring>

#include "base/ByteOrder.h"

namespace {

PictureHeader ReadPngHeader(const unsigned char* data, std::size_t size) {
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PictureHeader header;
    // The signature takes bytes 0 to 7, the first chunk's length 8 to 11 and its type 12 to 15,
    // and IHDR's width and height take 16 to 23, hence 24 bytes.
    if (size < 24 || std::memcmp(data, kSignature, sizeof kSignature) != 0 ||
        std::memcmp(data + 12, "IHDR", 4) != 0) {
        return header;
    }
    header.width = BigEndian32(data + 16);
    header.height = BigEndian32(data + 20);
    header.ok = true;
    return header;
}

// The frame-header markers; C4, C8 and CC share their range but mean something else.
bool IsStartOfFrame(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Where the marker that ends the entropy-coded data from pos on starts, or size when none does.
std::size_t SkipEntropyData(const unsigned char* data, std::size_t size, std::size_t pos) {
    while (pos < size) {
        const void* found = std::memchr(data + pos, 0xFF, size - pos);
        if (!found) return size;
        pos = static_cast<const unsigned char*>(found) - data;
        if (pos + 1 >= size) return size;
        const unsigned char next = data[pos + 1];
        // A stuffed zero and the restart markers belong to the data.
        if (next != 0x00 && (next < 0xD0 || next > 0xD7)) return pos;
        pos += 2;
    }
    return size;
}

// Walks the segments up to the end marker. The toolkit's decoder fills a cut-off picture with
// grey and calls it a success, so a picture is only whole when its end marker follows the scans.
PictureHeader ReadJpegHeader(const unsigned char* data, std::size_t size) {
    PictureHeader header;
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return header;
    bool haveFrame = false;
    bool haveScan = false;
    std::size_t pos = 2;
    while (pos < size) {
        // Stray bytes before a marker are tolerated, as the decoder does.
        const void* next = std::memchr(data + pos, 0xFF, size - pos);
        if (!next) return header;
        pos = static_cast<const unsigned char*>(next) - data;
        while (pos < size && data[pos] == 0xFF) ++pos;
        if (pos >= size) return header;
        const unsigned char marker = data[pos++];
        if (marker == 0xD9) {
            // The end marker makes the header good only after a frame header and at least one
            // scan.
            header.ok = haveFrame && haveScan;
            return header;
        }
        if (marker == 0xD8) return header;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (pos + 2 > size) return header;
        const std::size_t length = BigEndian16(data + pos);
        // The length counts its own two bytes, so it is at least 2, and the segment must end
        // within the data.
        if (length < 2 || pos + length > size) return header;
        if (IsStartOfFrame(marker) && !haveFrame) {
            if (length < 7) return header;
            // After the length comes the precision byte, then height and width of 2 bytes each,
            // hence offsets 3 and 5 and a length of at least 7; only the first frame header
            // counts.
            header.height = BigEndian16(data + pos + 3);
            header.width = BigEndian16(data + pos + 5);
            haveFrame = true;
        }
        pos += length;
        if (marker == 0xDA) {
            if (!haveFrame) return header;
            haveScan = true;
            // The scan header is skipped by its length first, then the coded data up to the next
            // real marker.
            pos = SkipEntropyData(data, size, pos);
        }
    }
    return header;
}

PictureHeader ReadBmpHeader(const unsigned char* data, std::size_t size) {
    PictureHeader header;
    if (size < 26 || data[0] != 'B' || data[1] != 'M') return header;
    const std::uint32_t infoSize = LittleEndian32(data + 14);
    // A 12-byte core header holds 16-bit sides, and from 16 bytes on they are signed 32-bit; sizes
    // 13 to 15 are refused.
    if (infoSize == 12) {
        header.width = LittleEndian16(data + 18);
        header.height = LittleEndian16(data + 20);
    } else if (infoSize >= 16) {
        header.width = static_cast<std::int32_t>(LittleEndian32(data + 18));
        // A negative height marks rows stored top-down.
        header.height = std::llabs(static_cast<std::int32_t>(LittleEndian32(data + 22)));
    } else {
        return header;
    }
    header.ok = true;
    return header;
}

PictureHeader ReadWebPHeader(const unsigned char* data, std::size_t size) {
    PictureHeader header;
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(data, size, &features) != VP8_STATUS_OK) return header;
    header.width = features.width;
    header.height = features.height;
    header.ok = true;
    return header;
}

}  // namespace

PictureHeader ReadPictureHeader(const unsigned char* data, std::size_t size, PictureFormat format) {
    switch (format) {
        case PictureFormat::Png:
            return ReadPngHeader(data, size);
        case PictureFormat::Jpeg:
            return ReadJpegHeader(data, size);
        case PictureFormat::Bmp:
            return ReadBmpHeader(data, size);
        case PictureFormat::WebP:
            return ReadWebPHeader(data, size);
        case PictureFormat::None:
            break;
    }
    // PictureFormat::None, or any value outside the enum, gives a header that is not ok.
    return PictureHeader();
}

bool PictureSizeAllowed(std::int64_t width, std::int64_t height) {
    // The sides are checked first, so the product is at most 16384 squared and cannot overflow.
    // 8000 x 8000 is exactly allowed, while 16384 x 4000 passes both side checks but fails the
    // pixel count.
    return width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

bool PngChunksWhole(std::uint64_t size, const ReadBytesAt& readAt) {
    constexpr std::uint64_t kSignatureBytes = 8;
    constexpr std::uint64_t kChunkFrameBytes = 12;  // length, type and checksum
    constexpr std::uint64_t kMaxChunkLength = 0x7FFFFFFF;
    unsigned char chunk[8];
    // The loop runs while a whole chunk frame still fits; a file of fewer than 20 bytes has none
    // and is not whole.
    for (std::uint64_t at = kSignatureBytes; at + kChunkFrameBytes <= size;) {
        if (!readAt(at, chunk, sizeof chunk)) return false;
        const std::uint64_t length = BigEndian32(chunk);
        if (length > kMaxChunkLength) return false;
        // This is the chunk's end: an IHDR at 8 with length 13 ends at 33, where the next chunk
        // starts. With lengths capped at 2^31 - 1 the 64-bit offset cannot overflow.
        at += kChunkFrameBytes + length;
        if (at > size) return false;
        if (std::memcmp(chunk + 4, "IEND", 4) == 0) return true;
    }
    return false;
}
