#pragma once

#include <cstddef>

// Bytes of a resource compiled into the executable; data is null when no such name exists.
struct ResourceBytes {
    const unsigned char* data;
    std::size_t size;
};

ResourceBytes FindEmbeddedResource(const char* name);
