#include "engine/mapdb/namematch/ResultNameCompare.h"

#include <cstdint>

#include "engine/mapdb/namematch/SortWeights.h"

int ResultNameCompare(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) return 0;
    static const int32_t* const weights = SortWeightsAccentedNoCase();
    const auto* pa = reinterpret_cast<const uint8_t*>(a);
    const auto* pb = reinterpret_cast<const uint8_t*>(b);
    for (;;) {
        // Equal bytes weigh alike: skip them without the table (names share long prefixes).
        while (*pa == *pb && *pa != 0) {
            ++pa;
            ++pb;
        }
        if (*pa == 0 || *pb == 0) break;
        const int32_t d = weights[*pa] - weights[*pb];
        if (d != 0) return d;
        ++pa;
        ++pb;
    }
    if (*pa != 0) return weights[*pa];
    if (*pb != 0) return -weights[*pb];
    return 0;
}
