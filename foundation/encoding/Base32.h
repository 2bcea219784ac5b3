#pragma once
// Base-32 with a caller-supplied alphabet: first the characters become symbol values,
// then every 8 values become 5 bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

// In place, each character becomes its index in the 32-character alphabet (characters not
// in it become 0). False for a null argument or length 0.
[[nodiscard]] bool Base32MapAlphabet(uint8_t* text, size_t length, const char* alphabet);

// Every group of 8 values (each below 32, else false) gives the group's 40 bits as 5
// bytes, most significant first; a last incomplete group is padded with zero values and
// gives count mod 8 x 5 / 8 bytes. The bytes are appended to out. False for null values
// or count 0.
[[nodiscard]] bool Base32Decode(const uint8_t* values, size_t count, std::vector<uint8_t>& out);
