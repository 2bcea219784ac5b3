#include "foundation/encoding/HexText.h"

namespace {

int HexTextHexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Like reading "0x" + the pair with "%X": digits up to the first one that is not hex.
uint8_t PairValue(char high, char low) {
    const int h = HexTextHexValue(high);
    if (h < 0) return 0;
    const int l = HexTextHexValue(low);
    if (l < 0) return static_cast<uint8_t>(h);
    return static_cast<uint8_t>(h << 4 | l);
}

}  // namespace

std::string BytesToHex(const uint8_t* bytes, size_t count) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    if (bytes == nullptr) return out;
    out.reserve(2 * count);
    for (size_t i = 0; i < count; ++i) {
        out.push_back(kHex[bytes[i] >> 4]);
        out.push_back(kHex[bytes[i] & 0xF]);
    }
    return out;
}

bool HexToBytes(const char* text, size_t length, uint8_t* buffer, size_t size) {
    if (length == 0) return true;
    if (text == nullptr || buffer == nullptr) return false;
    const size_t pairs = (length + 1) / 2;
    if (pairs > size) return false;
    size_t out = size;
    size_t end = length;
    while (end >= 2) {
        buffer[--out] = PairValue(text[end - 2], text[end - 1]);
        end -= 2;
    }
    if (end == 1) buffer[--out] = PairValue('0', text[0]);
    return true;
}
