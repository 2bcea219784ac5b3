#pragma once
// Bytes as 8-bit hexadecimal text and back.
#include <cstddef>
#include <cstdint>
#include <string>

// Each byte as two upper-case digits.
std::string BytesToHex(const uint8_t* bytes, size_t count);

// Pairs of digits from the end of the text (a lone first digit pairs with a leading 0)
// into bytes stored from the end of the buffer backwards; the bytes in front of them stay
// as they were. A pair is read as far as it is hexadecimal ("1G" is 1, "G1" is 0).
// False when the buffer is too small (nothing is written then).
[[nodiscard]] bool HexToBytes(const char* text, size_t length, uint8_t* buffer, size_t size);
