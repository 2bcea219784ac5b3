#pragma once
// Byte order reversal for the streams' swapped (big-endian) mode.
#include <cstddef>
#include <cstdint>
#include <cstring>

inline uint16_t SwapShort(uint16_t v) { return static_cast<uint16_t>((v >> 8) | (v << 8)); }

inline uint32_t SwapLong(uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0x0000FF00u) | ((v << 8) & 0x00FF0000u) | (v << 24);
}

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
