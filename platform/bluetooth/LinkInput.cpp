/*
 * Stateless checks on caller text that decide by length, by explicit character ranges or by both,
 * so the locale has no influence and an empty string is refused.
 */
#include "platform/bluetooth/LinkInput.h"

#include <algorithm>

namespace platform {

bool IsValidDialString(std::string_view number) {
    if (number.empty() || number.size() > kMaxDialStringLength) return false;
    return std::all_of(number.begin(), number.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '+' || c == '*' || c == '#' || c == 'p' || c == 'w';
    });
}

bool IsValidPin(std::string_view pin) { return !pin.empty() && pin.size() <= kMaxPinLength; }

bool IsValidTone(char tone) {
    return (tone >= '0' && tone <= '9') || tone == '*' || tone == '#' || (tone >= 'A' && tone <= 'D');
}

}  // namespace platform
