#pragma once
// The resolvers of the results below a street (a position, a house number, an address point
// and a crossing): the street's resolver runs on the chain, then a step of their own.
#include "search/resolvers/ResultResolver.h"

class StreetChildResolver : public ResultResolver {
public:
    explicit StreetChildResolver(quor::IntfPtr<IRariDidCoreLink> link) : ResultResolver(std::move(link)) {}

    bool Resolve(GeoResultPtr& chain) override { return Run(chain, false); }
    bool Complete(GeoResultPtr& chain) override { return Run(chain, true); }
    // The street resolver when the chain holds a street, else the street-element resolver.
    virtual bool Run(GeoResultPtr& chain, bool complete);

protected:
    // Runs once the street level answered true.
    virtual bool AfterStreet(GeoResultPtr& /*chain*/, bool /*complete*/) { return true; }
};

// Completing a crossing also finds its crossing record among the street's crossings.
class CrossingResolver final : public StreetChildResolver {
public:
    explicit CrossingResolver(quor::IntfPtr<IRariDidCoreLink> link) : StreetChildResolver(std::move(link)) {}

protected:
    bool AfterStreet(GeoResultPtr& chain, bool complete) override;
};
