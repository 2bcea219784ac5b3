#pragma once
// Byte order reversal for the streams' swapped (big-endian) mode.
#include <cstddef>
#include <cstdint>

// In place over raw bytes holding count values; no alignment needed.
inline void SwapShortsInPlace(void* bytes, size_t count) {
    auto* p = static_cast<unsigned char*>(bytes);
    for (size_t i = 0; i < count; ++i, p += 2) {
        const unsigned char t = p[0];
        p[0] = p[1];
        p[1] = t;
    }
}

inline void SwapLongsInPlace(void* bytes, size_t count) {
    auto* p = static_cast<unsigned char*>(bytes);
    for (size_t i = 0; i < count; ++i, p += 4) {
        unsigned char t = p[0];
        p[0] = p[3];
        p[3] = t;
        t = p[1];
        p[1] = p[2];
        p[2] = t;
    }
}
