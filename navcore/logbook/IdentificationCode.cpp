/*
 * Checks the length, maps the characters to 5-bit values in a zero-filled buffer and copies out
 * the first 8 decoded bytes.
 */
#include "navcore/logbook/IdentificationCode.h"

#include <cstring>
#include <vector>

#include "foundation/encoding/Base32.h"

bool DecodeIdentificationCode(const char* code, std::array<uint8_t, 8>& out) {
    if (code == nullptr || strnlen(code, kIdentificationCodeLength) < kIdentificationCodeLength) return false;
    // 16 symbols of 5 bits make 10 bytes; the 13 real ones carry 65 bits, enough for 64.
    constexpr size_t kSymbols = 16;  // two groups of 8, the last three zero
    uint8_t values[kSymbols] = {};
    std::memcpy(values, code, kIdentificationCodeLength);
    if (!Base32MapAlphabet(values, kIdentificationCodeLength, kIdentificationAlphabet)) return false;
    std::vector<uint8_t> bytes;
    if (!Base32Decode(values, kSymbols, bytes) || bytes.size() < out.size()) return false;
    std::memcpy(out.data(), bytes.data(), out.size());
    return true;
}
