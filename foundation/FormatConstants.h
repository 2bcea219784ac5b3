#pragma once
// Constants of our own file formats that we are free to choose. Each is defined here
// once; every writer and every reader takes it from here, so files made by one part of
// the system (or by a test writer) are accepted by every other.
#include <cstdint>

namespace formats {

// SFS archives: header bytes 22..25 hold each byte of the tag plus the addend, compared
// as integers (a sum above 255 can never match). Stored, the tag reads "qsfs".
inline constexpr uint8_t kSfsArchiveTag[4] = {'Q', 'S', 'F', 'S'};
inline constexpr uint8_t kSfsArchiveTagAddend = 0x20;

// Keyed record files (.fsr): the page index and the data pages of a scrambled file are
// XORed word by word with a 32-bit linear congruential generator (next = previous x
// multiplier + increment). The index starts from the fixed seed, data page k from k - 1.
inline constexpr uint32_t kFsrScrambleMultiplier = 1664525u;
inline constexpr uint32_t kFsrScrambleIncrement = 1013904223u;
inline constexpr uint32_t kFsrScrambleIndexSeed = 0x51E7C0DEu;

// XML files (settings and other configuration): written as UTF-8 without a byte-order
// mark. Read as UTF-8 with or without the mark, as UTF-16 little- or big-endian when
// their mark leads, and any byte that is not part of valid UTF-8 as Windows-1252, the
// device's code page.
inline constexpr uint8_t kXmlUtf8ByteOrderMark[3] = {0xEF, 0xBB, 0xBF};
inline constexpr uint8_t kXmlUtf16LeByteOrderMark[2] = {0xFF, 0xFE};
inline constexpr uint8_t kXmlUtf16BeByteOrderMark[2] = {0xFE, 0xFF};
inline constexpr bool kXmlWriteByteOrderMark = false;

}  // namespace formats
