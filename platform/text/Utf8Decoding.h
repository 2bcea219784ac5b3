#pragma once
// One character of UTF-8, inline for the text converters and for parsers that read file
// bytes in place. Context-free: decoding from any character boundary gives the same
// characters as decoding the whole text from its start.
#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

// 0x80..0x9F of Windows-1252. The five bytes the code page leaves undefined map to
// the C1 control with the same number, so every byte survives a round trip.
inline constexpr std::array<uint16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

inline wchar_t Cp1252Char(uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) return static_cast<wchar_t>(kCp1252High[byte - 0x80]);
    return static_cast<wchar_t>(byte);
}

// Decodes one well-formed sequence at p (n bytes available). Returns its length, or 0
// when the bytes there do not start a well-formed sequence. Stops at the first byte that
// does not fit, so a zero byte ends the look-ahead of a zero-terminated text.
inline size_t DecodeUtf8(const uint8_t* p, size_t n, uint32_t* out) {
    const uint8_t b0 = p[0];
    if (b0 < 0x80) {
        *out = b0;
        return 1;
    }
    size_t len;
    uint32_t c;
    uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        c = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        c = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;  // overlong
        if (b0 == 0xED) hi = 0x9F;  // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        c = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;  // overlong
        if (b0 == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    if (len > n) return 0;
    if (p[1] < lo || p[1] > hi) return 0;
    for (size_t i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        c = (c << 6) | (p[i] & 0x3F);
    }
    *out = c;
    return len;
}

// The character at p of a device text file (n bytes available, at least one): a byte
// that does not start well-formed UTF-8 is one Windows-1252 character. Returns the
// number of bytes taken.
inline size_t DecodeUtf8OrCp1252(const uint8_t* p, size_t n, wchar_t* out) {
    uint32_t c = 0;
    const size_t length = DecodeUtf8(p, n, &c);
    if (length == 0) {
        *out = Cp1252Char(p[0]);
        return 1;
    }
    *out = static_cast<wchar_t>(c);
    return length;
}

}  // namespace platform
