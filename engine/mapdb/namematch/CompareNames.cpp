/*
 * Compares two names pair by pair and returns at the first pair whose weights differ; characters
 * that differ but weigh alike are passed over.
 */
#include "engine/mapdb/namematch/CompareNames.h"

#include <cstdint>

#include "engine/mapdb/namematch/SortWeights.h"

namespace {

int32_t NameWeight(wchar_t c) {
    static const int32_t* const weights = SortWeightsAccented();
    const auto code = static_cast<uint32_t>(c);
    // Code 0x0416 weighs 0x10416. The mask bounds the sum, so the difference of two such weights
    // cannot overflow.
    return code < 256 ? weights[code] : static_cast<int32_t>(0x10000 + (code & 0xFFFFFFu));
}

}  // namespace

int CompareNames(const wchar_t* a, const wchar_t* b) {
    if (a == nullptr || b == nullptr) return 0;
    for (; *a != 0 && *b != 0; ++a, ++b) {
        if (*a == *b) continue;
        const int32_t d = NameWeight(*a) - NameWeight(*b);
        if (d != 0) return d;
    }
    if (*a != 0) return NameWeight(*a);
    if (*b != 0) return -NameWeight(*b);
    return 0;
}
