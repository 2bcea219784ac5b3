/*
 * Tests whether a side's numbers lie close enough together, comparing one pair of neighbouring
 * entries.
 */
#include "engine/mapdb/housenumbers/HouseNumberRecord.h"

#include <cstdlib>

namespace {

bool SchemeIsTested(int32_t scheme) {
    switch (scheme) {
        case 2: case 3: case 4: case 12: case 13: case 14: return true;
        default: return false;
    }
}

bool HouseNumberRecordWithin(const HouseNumberListEntry& a, const HouseNumberListEntry& b, uint32_t maxSpan) {
    // Widened to 64 bits so that numbers of opposite sign cannot overflow.
    const int64_t span = std::llabs(static_cast<int64_t>(a.number) - static_cast<int64_t>(b.number));
    return span <= static_cast<int64_t>(maxSpan);
}

}  // namespace

bool HouseNumberSpanOk(const std::vector<HouseNumberListEntry>& list, int32_t scheme, uint32_t maxSpan) {
    if (!SchemeIsTested(scheme)) return true;
    const size_t n = list.size();
    if (n >= 2 && list[0].number != 0 && list[1].number != 0) return HouseNumberRecordWithin(list[0], list[1], maxSpan);
    // Reached only when the first pair holds a zero: {0, 5, 10, 40} with maxSpan 20 fails, as 30
    // is above 20.
    if (n > 3 && list[n - 2].number != 0 && list[n - 1].number != 0) return HouseNumberRecordWithin(list[n - 2], list[n - 1], maxSpan);
    return true;
}
