#pragma once

#include <cstdint>

// Integers stored in picture files, read byte by byte whatever the machine's own order.

inline std::uint32_t BigEndian16(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 8) | p[1];
}

inline std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           p[3];
}

inline std::uint32_t LittleEndian16(const unsigned char* p) {
    return p[0] | (std::uint32_t{p[1]} << 8);
}

inline std::uint32_t LittleEndian32(const unsigned char* p) {
    return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}
