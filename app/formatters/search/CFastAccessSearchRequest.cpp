/*
 * Resolves the favourite category by its index when the search starts and hands it, with the text,
 * to the inherited segment search.
 */
#include "app/formatters/search/CFastAccessSearchRequest.h"

#include <vector>

#include "app/formatters/search/SearchServices.h"
#include "engine/routing/nearby/GeoResult.h"
#include "foundation/strings/CGUIString.h"

CFastAccessSearchRequest::CFastAccessSearchRequest(const CGUIString& text, uint32_t pageSize, int32_t categoryId)
    : CPoiSearchRequest(text, kAlongRoute, pageSize, 0), categoryId_(categoryId) {}

bool CFastAccessSearchRequest::Start() {
    std::vector<GeoResultPtr> favourites;
    if (!CurrentSearchServices().GetFavoritePois(favourites) || categoryId_ < 0 ||
        static_cast<size_t>(categoryId_) >= favourites.size()) {
        return false;
    }
    // CPoiSearchRequest::Start is passed over on purpose: it would take the category from the
    // selected result instead of the favourites.
    if (!CSearchRequest::Start()) return false;
    return StartSegment(favourites[static_cast<size_t>(categoryId_)], GetText());
}
