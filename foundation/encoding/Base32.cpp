#include "foundation/encoding/Base32.h"


namespace {
constexpr size_t kAlphabetSize = 32;
constexpr size_t kGroupValues = 8;
constexpr size_t kGroupBytes = 5;
}  // namespace

bool Base32MapAlphabet(uint8_t* text, size_t length, const char* alphabet) {
    if (text == nullptr || alphabet == nullptr || length == 0) return false;
    uint8_t index[256] = {};
    // The first occurrence wins, as a forward search of the alphabet would find it.
    for (size_t i = kAlphabetSize; i-- > 0;) index[static_cast<uint8_t>(alphabet[i])] = static_cast<uint8_t>(i);
    for (size_t i = 0; i < length; ++i) text[i] = index[text[i]];
    return true;
}

bool Base32Decode(const uint8_t* values, size_t count, std::vector<uint8_t>& out) {
    if (values == nullptr || count == 0) return false;
    for (size_t i = 0; i < count; ++i) {
        if (values[i] >= kAlphabetSize) return false;
    }
    for (size_t at = 0; at < count; at += kGroupValues) {
        const size_t n = count - at < kGroupValues ? count - at : kGroupValues;
        uint64_t bits = 0;
        for (size_t i = 0; i < kGroupValues; ++i) bits = (bits << 5) | (i < n ? values[at + i] : 0u);
        const size_t bytes = n == kGroupValues ? kGroupBytes : n * kGroupBytes / kGroupValues;
        for (size_t i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * (kGroupBytes - 1 - i))));
    }
    return true;
}
