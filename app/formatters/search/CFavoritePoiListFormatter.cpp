/*
 * Builds the quick list from the favourites and from two separate questions about position.
 * Whether a search is possible depends on the search centre or the last GPS position, while the
 * look of the icons depends on the fix at this moment. Without favourites the record stays
 * untouched.
 */
#include "app/formatters/search/CFavoritePoiListFormatter.h"

#include <string>

#include "app/formatters/search/SearchRowTexts.h"
#include "app/formatters/search/SearchServices.h"
#include "app/formatters/target/PoiIcon.h"
#include "engine/routing/position/IGPSPosition.h"
#include "app/search/SearchManager.h"

namespace {

constexpr const wchar_t* kFixIconSuffix = L"_B";
constexpr const wchar_t* kNoFixIconSuffix = L"_B_d";

}  // namespace

bool CFavoritePoiListFormatter::GetData(FormatterRecord& record) {
    auto* list = dynamic_cast<FavoritePoiList*>(&record);
    if (list == nullptr) return false;
    ISearchServices& services = CurrentSearchServices();
    std::vector<GeoResultPtr> favourites;
    if (!services.GetFavoritePois(favourites) || favourites.empty()) return false;
    const SearchManagerPtr manager = SearchManager::GetInstance();
    const bool useReference = manager && manager->GetUseSearchCentre() != 0;
    const bool lastPosition = services.GetLastGpsPosition() != GeoPoint{};
    list->reference = useReference || lastPosition;
    const quor::IntfPtr<IGPSPosition> position = services.GetCurrentPosition();
    // A missing position object counts as no fix. The icons can therefore have the no-fix suffix
    // while reference is true, for example when only a last position is known.
    const std::wstring suffix =
        position && position->GetFixKind() == search_rows::kGpsFix ? kFixIconSuffix : kNoFixIconSuffix;
    for (int32_t i = 0; i < maximumRows_ && static_cast<size_t>(i) < favourites.size(); ++i) {
        const GeoResultPtr& entry = favourites[static_cast<size_t>(i)];
        // The index stored with the row is the position in the favourites list, the same numbering
        // CFavoritePoiSearchRequest expects.
        list->rows.push_back({WStringToGUIString(search_rows::NameOf(entry)),
                              static_cast<uint32_t>(GetPoiIconID(search_rows::kPoiCategory, entry, suffix)), i});
    }
    list->noPosition = !useReference && !lastPosition;
    return true;
}
