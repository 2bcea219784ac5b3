#include "search/resolvers/CityResolver.h"

#include <vector>

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/nearby/AreaIdByName.h"
#include "engine/routing/nearby/GeoResult.h"
#include "search/resolvers/LinkAreaNames.h"
#include "search/results/GeoCityResult.h"

namespace {
constexpr int kCityLevel = 1;
constexpr int kCitySecondLevel = 2;
}  // namespace

CityResolver::CityResolver(quor::IntfPtr<IRariDidCoreLink> link)
    : ResultResolver(link), inner_(MakeAreaLevelResolver(link, 3)) {}

bool CityResolver::CheckCity(GeoResultPtr& chain) {
    if (!chain) return false;
    if (chain->GetKind() <= GeoCityResult::kKind) return true;
    const IMapElementPtr mapObject = chain->GetMapObject();
    if (!mapObject) return true;

    GeoResultPtr child = chain;
    while (child->GetParent() && child->GetParent()->GetKind() != GeoCityResult::kKind) child = child->GetParent();
    const GeoResultPtr cityResult = child->GetParent();
    auto* city = dynamic_cast<GeoCityResult*>(cityResult.Get());
    if (city == nullptr) return false;

    std::vector<int32_t> ids = mapObject->GetAreas(kCityLevel);
    if (ids.empty() || ids.front() == -1) ids = mapObject->GetAreas(kCitySecondLevel);
    if (ids.empty()) return true;
    LinkAreaNames names(OpenLink());
    int32_t chosen = ids.size() > 1 ? FindAreaIdByName(ids, city->GetName(), names.Source()) : -1;
    if (chosen == -1) chosen = ids.front();
    if (chosen == -1 || chosen == city->GetCityId()) return true;

    GeoResultPtr replacement(city->Duplicate());
    if (!replacement) return true;
    static_cast<GeoCityResult&>(*replacement).SetCityId(chosen);
    child->SetParent(replacement);
    return true;
}
