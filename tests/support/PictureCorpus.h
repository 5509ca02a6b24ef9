#pragma once

// Picture files for the drop tests: the small fixtures, and broken files made from them (cut
// short, wrong magic, huge announced sizes, text under a picture's name, damage inside).

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/TestFolders.h"

struct CorpusFile {
    std::string name;  // its extension picks the decoder
    std::string bytes;
};

inline std::string FixturePath(const std::string& name) {
    return std::string(PICTARO_SOURCE_DIR) + "/tests/fixtures/" + name;
}

inline std::string Fixture(const std::string& name) {
    return ReadWholeFile(FixturePath(name));
}

// Every fixture the drop accepts: PNG, JPEG, BMP, lossless and lossy WebP with and without
// alpha, and an animation.
inline std::vector<std::string> PictureFixtures() {
    return {"photo.png",  "photo.jpg",  "photo.bmp",        "photo.webp",
            "alpha.webp", "lossy.webp", "lossy-alpha.webp", "animated.webp"};
}

namespace corpus {

inline void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes[at + i] = char(value >> (8 * (count - 1 - i)));
}

inline void PutLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes[at + i] = char(value >> (8 * i));
}

inline std::uint32_t Crc32(const std::string& bytes, std::size_t from, std::size_t to) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < to; ++i) {
        crc ^= static_cast<unsigned char>(bytes[i]);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header announces another size, with a correct checksum so that only the size is
// wrong with it.
inline std::string PngSized(std::uint32_t width, std::uint32_t height) {
    std::string png = Fixture("photo.png");
    PutBigEndian(png, 16, width, 4);
    PutBigEndian(png, 20, height, 4);
    PutBigEndian(png, 29, Crc32(png, 12, 29), 4);
    return png;
}

// Offset of the first frame header's height field, after its marker and length.
inline std::size_t JpegFrameSizeAt(const std::string& jpeg) {
    std::size_t pos = 2;
    while (pos + 4 < jpeg.size()) {
        const unsigned char marker = jpeg[pos + 1];
        if (marker == 0xC0 || marker == 0xC2) return pos + 5;
        pos += 2 + (static_cast<unsigned char>(jpeg[pos + 2]) << 8) +
               static_cast<unsigned char>(jpeg[pos + 3]);
    }
    return 0;
}

inline std::string JpegSized(std::uint32_t width, std::uint32_t height) {
    std::string jpeg = Fixture("photo.jpg");
    const std::size_t at = JpegFrameSizeAt(jpeg);
    PutBigEndian(jpeg, at, height, 2);
    PutBigEndian(jpeg, at + 2, width, 2);
    return jpeg;
}

inline std::string BmpSized(std::int32_t width, std::int32_t height) {
    std::string bmp = Fixture("photo.bmp");
    PutLittleEndian(bmp, 18, static_cast<std::uint32_t>(width), 4);
    PutLittleEndian(bmp, 22, static_cast<std::uint32_t>(height), 4);
    return bmp;
}

// A lossless WebP holds width - 1 and height - 1 in 14 bits each after its signature byte.
inline std::string LosslessWebPSized(std::uint32_t width, std::uint32_t height) {
    std::string webp = Fixture("photo.webp");
    const std::uint32_t bits = (static_cast<unsigned char>(webp[24]) & 0xE0u) << 24;
    PutLittleEndian(webp, 21, bits | ((height - 1) << 14) | (width - 1), 4);
    return webp;
}

// An extended WebP (the animation) holds its canvas size - 1 in 24 bits each.
inline std::string AnimationCanvasSized(std::uint32_t width, std::uint32_t height) {
    std::string webp = Fixture("animated.webp");
    PutLittleEndian(webp, 24, width - 1, 3);
    PutLittleEndian(webp, 27, height - 1, 3);
    return webp;
}

}  // namespace corpus

// Files that must be refused as abnormal pictures.
inline std::vector<CorpusFile> BrokenPictures() {
    using namespace corpus;
    std::vector<CorpusFile> files;
    for (const std::string& fixture : PictureFixtures()) {
        const std::string bytes = Fixture(fixture);
        const std::size_t size = bytes.size();
        for (std::size_t cut :
             {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{12}, std::size_t{20},
              std::size_t{30}, size / 3, size / 2, size - 2, size - 1}) {
            files.push_back({"cut" + std::to_string(cut) + "-" + fixture, bytes.substr(0, cut)});
        }
        std::string wrongMagic = bytes;
        wrongMagic[0] = char(~wrongMagic[0]);
        files.push_back({"magic-" + fixture, wrongMagic});
    }
    for (const char* extension : {".png", ".jpg", ".jpeg", ".bmp", ".webp"}) {
        files.push_back({std::string("text") + extension, "Not a picture, only some text.\n"});
    }
    files.push_back({"huge.png", PngSized(20000, 20000)});
    files.push_back({"wide.png", PngSized(16385, 1)});
    files.push_back({"tall.png", PngSized(1, 16385)});
    files.push_back({"area.png", PngSized(10001, 10000)});
    files.push_back({"empty-side.png", PngSized(0, 30)});
    files.push_back({"huge.jpg", JpegSized(65000, 65000)});
    files.push_back({"wide.jpg", JpegSized(16385, 30)});
    files.push_back({"no-height.jpg", JpegSized(40, 0)});
    files.push_back({"huge.bmp", BmpSized(100000, 100000)});
    files.push_back({"huge-top-down.bmp", BmpSized(12000, -12000)});
    files.push_back({"negative-width.bmp", BmpSized(-40, 30)});
    files.push_back({"huge.webp", LosslessWebPSized(16384, 16384)});
    files.push_back({"huge-canvas.webp", AnimationCanvasSized(16384, 16384)});
    files.push_back({"wide-canvas.webp", AnimationCanvasSized(20000, 30)});
    return files;
}

// Files damaged inside their picture data: a decoder may still make something of them, but
// nothing may crash and whatever comes out has the announced size.
inline std::vector<CorpusFile> DamagedPictures() {
    std::vector<CorpusFile> files;
    for (const std::string& fixture : PictureFixtures()) {
        const std::string bytes = Fixture(fixture);
        std::string block = bytes;
        for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 8; ++i) block[i] = 0x55;
        files.push_back({"block-" + fixture, block});
        std::string flipped = bytes;
        for (std::size_t i = 40; i < flipped.size(); i += 7) flipped[i] = char(flipped[i] ^ 0x21);
        files.push_back({"flipped-" + fixture, flipped});
    }
    return files;
}
