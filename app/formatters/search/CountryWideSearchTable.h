#pragma once
// The countries whose address search runs across the whole country rather than within a
// federal state, by map country ID, each with the federal states it holds for (0xFFFF:
// every one). Process-wide, never changed after it is made; GUI thread.
#include <cstdint>
#include <map>
#include <set>

#include "engine/routing/nearby/Forward.h"
#include "foundation/pointers/CountedPtr.h"

class CountryWideSearchTable {
public:
    static constexpr uint16_t kEveryState = 0xFFFF;

    // Made on first use; empty once Shutdown has run.
    static CountedPtr<CountryWideSearchTable> GetInstance();
    // Drops the process's reference for good; the table goes with its last holder.
    static void Shutdown();
    // Tests: lets GetInstance make a table again.
    static void ResetForTesting();

    bool Contains(int32_t countryId, uint16_t stateCode) const;
    // By the result's country and federal-state ancestors; false for null or when either
    // ancestor is missing.
    bool IsCountryWide(const GeoResultPtr& result) const;

private:
    CountryWideSearchTable();

    std::map<int32_t, std::set<uint16_t>> countries_;
};
