#include "search/resolvers/AreaLevelResolver.h"

#include <new>
#include <vector>

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/nearby/GeoResult.h"
#include "search/resolvers/CountryCompleter.h"
#include "search/resolvers/FederalStateCompleter.h"
#include "search/resolvers/PlaceResolver.h"
#include "search/results/GeoAreaResult.h"
#include "search/results/GeoCountryResult.h"
#include "search/results/GeoFederalStateResult.h"

namespace {

GeoResult* NewAreaResult(int kind) {
    switch (kind) {
        case GeoResult::kCountry: return new (std::nothrow) GeoCountryResult();
        case GeoAreaLevel9Result::kKind: return new (std::nothrow) GeoAreaLevel9Result();
        case GeoResult::kFederalState: return new (std::nothrow) GeoFederalStateResult();
        case GeoAreaLevel3Result::kKind: return new (std::nothrow) GeoAreaLevel3Result();
        case GeoAreaLevel20Result::kKind: return new (std::nothrow) GeoAreaLevel20Result();
        case GeoAreaLevel1Result::kKind: return new (std::nothrow) GeoAreaLevel1Result();
        default: return nullptr;
    }
}

}  // namespace

AreaLevelResolver::AreaLevelResolver(quor::IntfPtr<IRariDidCoreLink> link, int level, int kind,
                                     std::unique_ptr<IResultResolver> inner)
    : ResultResolver(std::move(link)), inner_(std::move(inner)), level_(level), kind_(kind) {}

bool AreaLevelResolver::Run(GeoResultPtr& chain, bool complete) {
    GeoResultPtr area = GeoResult::FindAncestor(chain, kind_);
    AddressRecordLink* names = OpenLink();
    if (chain && (names != nullptr || !NeedsAreaNames()) && !(area && area->GetName() != nullptr)) {
        const IMapElementPtr mapObject = chain->GetMapObject();
        const std::vector<int32_t> ids = mapObject ? mapObject->GetAreas(level_) : std::vector<int32_t>();
        if (!ids.empty() && ids.front() != -1) {
            const bool isNew = !area;
            if (isNew) area = GeoResultPtr(NewAreaResult(kind_));
            if (area) {
                area->SetSource(Link());
                if (names != nullptr) area->SetName(names->GetAreaName(ids.front()).c_str());
                // A refused new area goes with its last reference here.
                if (AcceptArea(*area, mapObject) && isNew) GeoResult::InsertAncestor(chain, area);
            }
        }
    }
    if (!inner_) return true;
    return complete ? inner_->Complete(chain) : inner_->Resolve(chain);
}

std::unique_ptr<AreaLevelResolver> MakeCountryResolver(const quor::IntfPtr<IRariDidCoreLink>& link) {
    return std::make_unique<CountryCompleter>(link);
}

std::unique_ptr<AreaLevelResolver> MakeFederalStateResolver(const quor::IntfPtr<IRariDidCoreLink>& link) {
    return std::make_unique<FederalStateCompleter>(link);
}

std::unique_ptr<AreaLevelResolver> MakeAreaLevelResolver(const quor::IntfPtr<IRariDidCoreLink>& link, int level) {
    switch (level) {
        case 9:
            return std::make_unique<AreaLevelResolver>(link, 9, GeoAreaLevel9Result::kKind, MakeCountryResolver(link));
        case 3:
            return std::make_unique<AreaLevelResolver>(link, 3, GeoAreaLevel3Result::kKind,
                                                       MakeFederalStateResolver(link));
        case 20:
            return std::make_unique<AreaLevelResolver>(link, 20, GeoAreaLevel20Result::kKind,
                                                       MakeFederalStateResolver(link));
        case 1:
            return std::make_unique<AreaLevelResolver>(link, 1, GeoAreaLevel1Result::kKind,
                                                       std::make_unique<PlaceResolver>(link));
        default:
            return nullptr;
    }
}

NamedPositionResolver::NamedPositionResolver(quor::IntfPtr<IRariDidCoreLink> link)
    : ResultResolver(link), inner_(MakeAreaLevelResolver(link, 1)) {}
