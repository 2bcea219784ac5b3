/*
 * Keeps one process-wide table of country IDs and answers whether a result's country is in it. The
 * table is filled from fixed ranges when first asked for and then only read. A result is looked up
 * through its country and federal-state ancestors, whose codes come from their attributes.
 */
#include "app/formatters/search/CountryWideSearchTable.h"

#include <mutex>

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"

namespace {

struct CountryWideSingleton {
    std::mutex lock;
    CountedPtr<CountryWideSearchTable> instance;
    bool shutDown = false;
};

CountryWideSingleton& TheCountryWideSingleton() {
    static CountryWideSingleton singleton;
    return singleton;
}

// The country IDs of the table, as closed ranges.
constexpr struct {
    // Both ends belong to the range, so 10, 49 and 72 to 82 are left out.
    int32_t first;
    int32_t last;
} kCountryWideRanges[] = {{1, 9}, {11, 48}, {50, 71}, {83, 83}};

bool ReadAttribute(const GeoResultPtr& result, int32_t key, int32_t& out) {
    ResultAttributes* attributes = result->GetAttributes();
    return attributes != nullptr && attributes->GetInt(key, out);
}

}  // namespace

CountedPtr<CountryWideSearchTable> CountryWideSearchTable::GetInstance() {
    CountryWideSingleton& s = TheCountryWideSingleton();
    std::lock_guard guard(s.lock);
    // shutDown keeps a late caller from making the table again after Shutdown.
    if (!s.instance && !s.shutDown) s.instance = CountedPtr<CountryWideSearchTable>(new CountryWideSearchTable());
    return s.instance;
}

void CountryWideSearchTable::Shutdown() {
    // Declared before the guard, so it is destroyed after it: if this was the last reference, the
    // table is deleted with the lock already released.
    CountedPtr<CountryWideSearchTable> last;
    CountryWideSingleton& s = TheCountryWideSingleton();
    std::lock_guard guard(s.lock);
    s.shutDown = true;
    last = std::move(s.instance);
}

void CountryWideSearchTable::ResetForTesting() {
    CountedPtr<CountryWideSearchTable> last;
    CountryWideSingleton& s = TheCountryWideSingleton();
    std::lock_guard guard(s.lock);
    s.shutDown = false;
    last = std::move(s.instance);
}

CountryWideSearchTable::CountryWideSearchTable() {
    for (const auto& range : kCountryWideRanges) {
        for (int32_t id = range.first; id <= range.last; ++id) countries_[id] = {kEveryState};
    }
}

bool CountryWideSearchTable::Contains(int32_t countryId, uint16_t stateCode) const {
    const auto found = countries_.find(countryId);
    if (found == countries_.end()) return false;
    // The wildcard is tested first: country 12 holds for state 5 although 5 is not stored, while
    // country 49 fails already at the lookup above.
    return found->second.count(kEveryState) != 0 || found->second.count(stateCode) != 0;
}

bool CountryWideSearchTable::IsCountryWide(const GeoResultPtr& result) const {
    const GeoResultPtr country = GeoResult::FindAncestor(result, GeoResult::kCountry);
    const GeoResultPtr state = GeoResult::FindAncestor(result, GeoResult::kFederalState);
    // A state ancestor is required even where the country's entry covers every state.
    if (!country || !state) return false;
    int32_t countryId = 0;
    int32_t stateCode = 0;
    if (!ReadAttribute(country, ResultAttributes::kCountryCode, countryId) ||
        !ReadAttribute(state, ResultAttributes::kFederalStateCode, stateCode)) {
        return false;
    }
    // The set holds 16-bit codes, so the attribute is narrowed to match.
    return Contains(countryId, static_cast<uint16_t>(stateCode));
}
