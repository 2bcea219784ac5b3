#pragma once
// The device identification that every signed logbook record carries: a 13-symbol code
// of 5-bit symbols decoded into 8 bytes.
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr char kIdentificationAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUV";
inline constexpr size_t kIdentificationCodeLength = 13;

// The first 13 characters: symbols 1-8 give 5 bytes, symbols 9-13 (with three zero
// symbols) the next 3. Characters outside the alphabet count as 0. False, out unchanged,
// for null or a code shorter than 13 characters.
[[nodiscard]] bool DecodeIdentificationCode(const char* code, std::array<uint8_t, 8>& out);
