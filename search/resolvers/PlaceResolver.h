#pragma once
// Makes sure a chain holds the place its leaf lies in, with its place record: the place of
// the map object's element, else the area of levels 2, 1 or 20 named like the place.
#include <memory>

#include "search/resolvers/ResultResolver.h"

class PlaceResolver final : public ResultResolver {
public:
    explicit PlaceResolver(quor::IntfPtr<IRariDidCoreLink> link);
    ~PlaceResolver() override;
    bool Resolve(GeoResultPtr& chain) override { return Run(chain, false); }
    bool Complete(GeoResultPtr& chain) override { return Run(chain, true); }

private:
    bool Run(GeoResultPtr& chain, bool complete);
    bool Inner(GeoResultPtr& chain, bool complete);

    std::unique_ptr<AreaLevelResolver> inner_;
};
