/*
 * Packs three pairs of hexadecimal digits into one integer, first pair lowest, writing the output
 * only after all three have scanned.
 */
#include "foundation/settings/ParseHexColour.h"

#include <cstdio>
#include <string>

namespace {

constexpr size_t kHexColourLength = 6;
constexpr size_t kHexColourParts = 3;

}  // namespace

bool ParseHexColour(std::wstring_view text, int32_t& value) {
    if (text.size() != kHexColourLength) return false;
    uint32_t parts[kHexColourParts] = {};
    for (size_t part = 0; part < kHexColourParts; ++part) {
        const std::wstring pair(text.substr(part * 2, 2));
        unsigned scanned = 0;
        if (std::swscanf(pair.c_str(), L"%x", &scanned) != 1) return false;
        parts[part] = scanned;
    }
    // "FF8000" gives 255 + 128 * 256 + 0 * 65536 = 33023.
    value = static_cast<int32_t>(parts[0] + parts[1] * 256u + parts[2] * 65536u);
    return true;
}
