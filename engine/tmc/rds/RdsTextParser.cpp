/*
 * Shifts hexadecimal digits into one 64-bit value and cuts it into four 16-bit blocks when a
 * non-digit ends a run of the right length.
 */
#include "engine/tmc/rds/RdsTextParser.h"

#include "engine/tmc/TmcConstants.h"

namespace {

int HexValue(uint8_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

bool RdsTextParser::Put(uint8_t character, RdsGroup& group) {
    const int value = HexValue(character);
    if (value >= 0) {
        // An endless run must not grow anything: only a flag remembers that it is too long.
        if (count_ < tmc::kGroupDigits) {
            digits_ = (digits_ << 4) | static_cast<uint64_t>(value);
            ++count_;
        } else {
            overlong_ = true;
        }
        return false;
    }
    // Two separators in a row are harmless: the second finds count_ at 0.
    const bool whole = count_ == tmc::kGroupDigits && !overlong_;
    if (whole) {
        // The run 1234567890ABCDEF gives a = 0x1234, b = 0x5678, c = 0x90AB and d = 0xCDEF.
        group.a = static_cast<uint16_t>(digits_ >> 48);
        group.b = static_cast<uint16_t>(digits_ >> 32);
        group.c = static_cast<uint16_t>(digits_ >> 16);
        group.d = static_cast<uint16_t>(digits_);
    }
    Reset();
    return whole;
}

void RdsTextParser::Reset() {
    digits_ = 0;
    count_ = 0;
    overlong_ = false;
}
