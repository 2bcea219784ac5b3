/*
 * Compares two dotted versions by walking both texts in step, one numeric part per round, each
 * with its own cursor.
 */
#include "engine/mapdb/functionality/MapVersion.h"

#include <cstdint>

namespace {

// The number at `at` (saturating), and `at` moved past the next '.' (npos when none).
uint64_t ReadVersionPart(const std::wstring& text, size_t& at) {
    uint64_t value = 0;
    size_t i = at;
    while (i < text.size() && text[i] >= L'0' && text[i] <= L'9') {
        // Digits that could overflow are dropped, so the value stops growing instead of wrapping.
        if (value < UINT64_MAX / 10) value = value * 10 + static_cast<uint64_t>(text[i] - L'0');
        ++i;
    }
    const size_t dot = text.find(L'.', at);
    at = dot == std::wstring::npos ? std::wstring::npos : dot + 1;
    return value;
}

}  // namespace

bool IsVersionAbove(const std::wstring& mapVersion, const std::wstring& version) {
    if (mapVersion.empty()) return false;
    size_t a = 0;
    size_t b = 0;
    for (;;) {
        const uint64_t mine = ReadVersionPart(mapVersion, a);
        const uint64_t theirs = ReadVersionPart(version, b);
        // "6.2.12" against "6.2" stops at the equal 2s and gives false, since extra parts don't
        // count.
        if (mine != theirs || a == std::wstring::npos || b == std::wstring::npos) return mine > theirs;
    }
}
