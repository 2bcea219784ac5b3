#pragma once
// Makes sure the city a result hangs below is the area of level 1 (else 2) in which the
// result's map object lies; then the area of level 3 and up.
#include <memory>

#include "search/resolvers/AreaLevelResolver.h"

class CityResolver final : public ResultResolver {
public:
    explicit CityResolver(quor::IntfPtr<IRariDidCoreLink> link);
    bool Resolve(GeoResultPtr& chain) override { return CheckCity(chain) && inner_->Resolve(chain); }
    bool Complete(GeoResultPtr& chain) override { return CheckCity(chain) && inner_->Complete(chain); }

private:
    // False when a result with a map object below the city level has no city ancestor.
    bool CheckCity(GeoResultPtr& chain);

    std::unique_ptr<AreaLevelResolver> inner_;
};
