#pragma once
// The last link of every resolver chain: makes sure the chain holds its country, the area of
// level 10 of the leaf's map object, with the country code of that object. A new country is
// kept only when it then has a name (from the map's area name or its code's record).
#include "search/resolvers/AreaLevelResolver.h"

class CountryCompleter final : public AreaLevelResolver {
public:
    static constexpr int kLevel = 10;

    explicit CountryCompleter(const quor::IntfPtr<IRariDidCoreLink>& source);

protected:
    bool AcceptArea(GeoResult& area, const IMapElementPtr& element) override;
    bool NeedsAreaNames() const override { return false; }
};
