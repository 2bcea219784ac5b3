/*
 * Decides which POI codes a query accepts and whether a map can hold any of them. Explicit codes
 * take precedence over the range in both tests.
 */
#include "engine/mapdb/poisearch/PoiCategory.h"

#include <algorithm>

namespace {

constexpr int32_t kOvermapSpan = 4096;
constexpr int32_t kOvermapBase = 2048;
constexpr int32_t kCodesPerMap = 2047;

}  // namespace

// The mode and sortByDistance fields are left out, so filters that differ only there count as the
// same.
bool PoiCategory::SameFilter(const PoiCategory& other) const {
    return lowestCode == other.lowestCode && endCode == other.endCode && compareWord == other.compareWord &&
           codes == other.codes;
}

bool PoiCategory::Passes(uint16_t code) const {
    if (!codes.empty()) return std::find(codes.begin(), codes.end(), code) != codes.end();
    if (lowestCode == -1) return true;
    // Signed 16-bit, as the device compared them.
    const int16_t c = static_cast<int16_t>(code);
    // Codes from 32768 on turn negative, and the limits with them: a range of 34816 to 36864
    // becomes -30720 to -28672, and code 35000, now -30536, still passes.
    return static_cast<int16_t>(lowestCode) <= c && c < static_cast<int16_t>(endCode);
}

bool PoiCategory::IsRelevantFor(int overmap) const {
    // Overmap 0 starts at 2048 and overmap 1 at 6144.
    const int32_t base = overmap < 0 ? 0 : overmap * kOvermapSpan + kOvermapBase;
    if (!codes.empty()) {
        return std::any_of(codes.begin(), codes.end(),
                           [base](uint16_t c) { return c >= base && c <= base + kCodesPerMap; });
    }
    // An empty range, which includes the default of -1 for both limits, makes every map relevant.
    return lowestCode >= endCode || (base + kCodesPerMap >= lowestCode && endCode >= base);
}
