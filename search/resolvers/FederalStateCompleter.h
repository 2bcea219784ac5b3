#pragma once
// Makes sure the chain holds its federal state, the area of level 8 of the leaf's map object,
// with the state number of that object; then the area of level 9 and the country follow. A
// new state is kept only when it then has a name.
#include "search/resolvers/AreaLevelResolver.h"

class FederalStateCompleter final : public AreaLevelResolver {
public:
    static constexpr int kLevel = 8;

    explicit FederalStateCompleter(const quor::IntfPtr<IRariDidCoreLink>& source);

protected:
    bool AcceptArea(GeoResult& area, const IMapElementPtr& element) override;
    bool NeedsAreaNames() const override { return false; }
};
