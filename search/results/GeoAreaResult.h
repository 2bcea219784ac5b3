#pragma once
// The administrative areas of levels 9, 3, 20 and 1 (kinds 1, 3, 4 and 7): a name and an
// info text given by whoever makes them.
#include <memory>
#include <new>

#include "engine/routing/nearby/GeoResult.h"

// The resolver of an area kind: the area level of the kind, then the levels above.
std::unique_ptr<IResultResolver> MakeAreaKindResolver(int kind, const quor::IntfPtr<IRariDidCoreLink>& link);

template <int Kind>
class GeoAreaLevelResult : public GeoResult {
public:
    static constexpr int kKind = Kind;
    GeoAreaLevelResult() : GeoResult(Kind) {}
    // Chains are duplicated through the areas of levels 20 and 1 only.
    GeoResult* Duplicate() override {
        if (Kind != 4 && Kind != 7) return nullptr;
        auto* copy = new (std::nothrow) GeoAreaLevelResult();
        if (copy != nullptr) copy->Assign(*this);
        return copy;
    }
    std::unique_ptr<IResultResolver> CreateResolver() override { return MakeAreaKindResolver(Kind, GetSource()); }
};

using GeoAreaLevel9Result = GeoAreaLevelResult<1>;
using GeoAreaLevel3Result = GeoAreaLevelResult<3>;
using GeoAreaLevel20Result = GeoAreaLevelResult<4>;
using GeoAreaLevel1Result = GeoAreaLevelResult<7>;

// Registers the constructors of every result kind: the country, state, area, city, place
// and position kinds and the street, crossing, POI and address kinds.
void RegisterAddressResultKinds();
