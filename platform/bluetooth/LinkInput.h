#pragma once
// What the hands-free link accepts from its callers. Dial strings, PINs and tones may come
// from map data or a phone book; anything outside these rules could be taken by the phone
// as a command, so the link refuses it with a non-zero status and no effect.
#include <cstdint>
#include <string_view>

namespace platform {

constexpr size_t kMaxDialStringLength = 32;
constexpr size_t kMaxPinLength = 16;

// 1 to 32 characters of digits, '+', '*', '#', 'p' and 'w'.
bool IsValidDialString(std::string_view number);
// 1 to 16 bytes.
bool IsValidPin(std::string_view pin);
// 0-9, '*', '#', 'A'-'D'.
bool IsValidTone(char tone);

}  // namespace platform
