#include "app/formatters/search/SearchSelection.h"

#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchResultIntfPtr.h"
#include "app/search/SearchManager.h"

GeoResultPtr SelectedGeoResult() {
    const SearchManagerPtr manager = SearchManager::GetInstance();
    return manager ? GetSearchResultOfHandle(manager->GetSelectedResult()) : nullptr;
}

GeoResultPtr CurrentCountryContext() {
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    GeoResultPtr context;
    if (!controller || !controller->GetCountryFederalState(context)) return nullptr;
    return context;
}
