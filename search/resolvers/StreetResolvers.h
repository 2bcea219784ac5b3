#pragma once
// The resolvers of the street level: they make sure the chain holds a named street element
// (kind 8) or street (kind 9), built from the leaf's map object when it is missing, give it
// its street record on Complete, and then run the city or area level above.
#include <memory>

#include "search/resolvers/ResultResolver.h"

class StreetLevelResolver : public ResultResolver {
public:
    ~StreetLevelResolver() override;
    // Ensures the ancestor, whatever that answers, then the level above.
    bool Resolve(GeoResultPtr& chain) override;

protected:
    StreetLevelResolver(quor::IntfPtr<IRariDidCoreLink> link, int kind) : ResultResolver(std::move(link)), kind_(kind) {}

    // True when the chain holds a named ancestor of the kind afterwards (a new one is linked
    // in); false when none can be made.
    bool EnsureAncestor(GeoResultPtr& chain);
    // The city resolver when the chain holds a city, else the area of level 1; made once.
    IResultResolver& Inner(GeoResultPtr& chain);

private:
    int kind_;
    std::unique_ptr<IResultResolver> inner_;
};

class StreetElementResolver final : public StreetLevelResolver {
public:
    explicit StreetElementResolver(quor::IntfPtr<IRariDidCoreLink> link);
    // Also finds the street element's record: by its map object's element, else by an
    // element of the same name right at its position.
    bool Complete(GeoResultPtr& chain) override;
};

class StreetResolver final : public StreetLevelResolver {
public:
    explicit StreetResolver(quor::IntfPtr<IRariDidCoreLink> link);
    // Also finds the street's record by name in its place, or in its city.
    bool Complete(GeoResultPtr& chain) override;
};
