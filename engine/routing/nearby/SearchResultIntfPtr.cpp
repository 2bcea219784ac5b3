#include "engine/routing/nearby/SearchResultIntfPtr.h"

#include "engine/routing/nearby/GeoResult.h"

void MakeSearchResultIntfPtr(quor::IntfPtr<ISearchResult>& out, const GeoResultPtr& result) {
    out = quor::MakeIntfPtr<ISearchResult>(result);
}
