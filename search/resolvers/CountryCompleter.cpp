#include "search/resolvers/CountryCompleter.h"

#include <memory>

#include "engine/mapdb/overlay/IMapElement.h"
#include "search/results/GeoCountryResult.h"

CountryCompleter::CountryCompleter(const quor::IntfPtr<IRariDidCoreLink>& source)
    : AreaLevelResolver(source, kLevel, GeoResult::kCountry, std::make_unique<ResultResolver>(source)) {}

bool CountryCompleter::AcceptArea(GeoResult& area, const IMapElementPtr& element) {
    auto* country = dynamic_cast<GeoCountryResult*>(&area);
    if (country == nullptr || !element) return false;
    country->SetCode(element->GetCountryCode());
    return country->GetName() != nullptr;
}
