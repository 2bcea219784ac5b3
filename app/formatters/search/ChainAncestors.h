#pragma once
// What the result list formatters share: the usable result behind a row's id, its chain's
// ancestors found in one walk, and their texts.
#include <array>
#include <cstdint>
#include <string>

#include "engine/routing/nearby/Forward.h"
#include "engine/routing/nearby/GeoResult.h"

// The proxy's result of the id; null when it is unknown or unusable (type code -1).
GeoResultPtr UsableResult(int32_t id);

// The nearest result of each kind code in a chain, the result itself included. The pointers
// stay valid while the result is held (each result holds its parent).
class ChainAncestors {
public:
    explicit ChainAncestors(const GeoResultPtr& result);
    // Null when the chain has none of the kind.
    GeoResult* Find(int kind) const {
        return kind >= 0 && kind < GeoResult::kKindCount ? nearest_[static_cast<size_t>(kind)] : nullptr;
    }
    // The first kind of the list that the chain has.
    GeoResult* FindFirst(std::initializer_list<int> kinds) const;

private:
    std::array<GeoResult*, GeoResult::kKindCount> nearest_{};
};

// Empty for null or an absent text.
std::wstring NameOf(GeoResult* result);
std::wstring PostalCodeOf(GeoResult* result);
// The postal code, a blank and the name of the chain's place (kind 7, else kind 6); false
// without a place.
bool PlaceLine(const ChainAncestors& chain, std::wstring& out);
