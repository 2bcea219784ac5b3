#pragma once
// The resolvers of POI categories and POIs: the category and subcategory of the POI's code
// join the chain, then the city or the area of level 1 and up.
#include <memory>

#include "search/resolvers/ResultResolver.h"

class GeoPoiCategoryResolver final : public ResultResolver {
public:
    explicit GeoPoiCategoryResolver(quor::IntfPtr<IRariDidCoreLink> link) : ResultResolver(std::move(link)) {}
    bool Resolve(GeoResultPtr& chain) override { return Run(chain, false); }
    bool Complete(GeoResultPtr& chain) override { return Run(chain, true); }

    // Made on the first call that gets that far and kept; null before.
    const IResultResolver* GetNextResolver() const { return next_.get(); }

private:
    bool Run(GeoResultPtr& chain, bool complete);
    bool Next(GeoResultPtr& chain, bool complete);

    std::unique_ptr<IResultResolver> next_;
};

class GeoPoiResolver final : public ResultResolver {
public:
    explicit GeoPoiResolver(quor::IntfPtr<IRariDidCoreLink> link) : ResultResolver(link), inner_(link) {}
    bool Resolve(GeoResultPtr& chain) override { return inner_.Resolve(chain); }
    bool Complete(GeoResultPtr& chain) override { return inner_.Complete(chain); }

private:
    GeoPoiCategoryResolver inner_;
};
