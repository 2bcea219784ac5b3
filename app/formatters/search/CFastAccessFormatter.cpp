/*
 * Fills the menu record in one pass over the favourites from the search services. Whether a nearby
 * search has a starting point is worked out once, and both menu flags are derived from it, so they
 * are opposites after a successful call. Failing calls return before the record is changed.
 */
#include "app/formatters/search/CFastAccessFormatter.h"

#include <string>

#include "app/formatters/search/SearchRowTexts.h"
#include "app/formatters/search/SearchServices.h"
#include "app/formatters/target/PoiIcon.h"
#include "app/search/SearchManager.h"

namespace {

constexpr const wchar_t* kFastAccessIconSuffix = L"_B";

}  // namespace

bool CFastAccessFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<CFastAccessData*>(&record);
    if (data == nullptr) return false;
    ISearchServices& services = CurrentSearchServices();
    std::vector<GeoResultPtr> favourites;
    if (!services.GetFavoritePois(favourites) || favourites.empty()) return false;
    // A nearby search needs a place to search around.
    const SearchManagerPtr manager = SearchManager::GetInstance();
    const bool reference = manager && manager->GetUseSearchCentre() != 0;
    // The last GPS position is asked for only when the search centre is not in use; a default
    // GeoPoint counts as no position.
    const bool position = reference || services.GetLastGpsPosition() != GeoPoint{};
    data->categoriesEnabled = position ? 1 : 0;
    data->nearbyButtonsGreyed = position ? 0 : 1;
    // The shorter of the two limits ends the loop: with a category count of 6 and 4 favourites, 4
    // entries are added.
    for (int32_t i = 0; i < categoryCount_ && static_cast<size_t>(i) < favourites.size(); ++i) {
        const GeoResultPtr& favourite = favourites[static_cast<size_t>(i)];
        data->categories.push_back({WStringToGUIString(search_rows::NameOf(favourite)),
                                    GetPoiIconID(search_rows::kPoiCategory, favourite, kFastAccessIconSuffix), i});
    }
    return true;
}
