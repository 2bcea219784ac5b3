#include "app/formatters/search/SearchSelection.h"

#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/nearby/GeoResult.h"
#include "search/gui/SearchManager.h"

GeoResultPtr GeoResultOf(const quor::IntfPtr<ISearchResult>& handle) {
    using Kept = quor::KeptIntfHolder<ISearchResult, GeoResultPtr>;
    const auto* kept = dynamic_cast<const Kept*>(handle.Holder());
    return kept != nullptr ? kept->GetKeeper() : nullptr;
}

GeoResultPtr SelectedGeoResult() {
    const SearchManagerPtr manager = SearchManager::GetInstance();
    return manager ? GeoResultOf(manager->GetSelectedResult()) : nullptr;
}

GeoResultPtr CurrentCountryContext() {
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    GeoResultPtr context;
    if (!controller || !controller->GetCountryFederalState(context)) return nullptr;
    return context;
}
