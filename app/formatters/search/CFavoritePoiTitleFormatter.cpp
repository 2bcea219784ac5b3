/*
 * Derives the title from the search manager's current request: the request gives the favourite's
 * index, and the favourites list gives the name. Nothing is stored between calls, so the title
 * follows whichever search is current.
 */
#include "app/formatters/search/CFavoritePoiTitleFormatter.h"

#include <string>
#include <vector>

#include "app/formatters/search/CFavoritePoiSearchRequest.h"
#include "app/formatters/search/SearchRowTexts.h"
#include "app/formatters/search/SearchServices.h"
#include "app/search/SearchManager.h"

namespace {

// Must stay equal to what CFavoritePoiSearchRequest::GetRequestKind returns, or no title is ever
// produced.
constexpr int kFavoriteSearchKind = 14;

}  // namespace

bool CFavoritePoiTitleFormatter::GetData(FormatterRecord& record) {
    auto* title = dynamic_cast<FavoritePoiTitle*>(&record);
    const SearchManagerPtr manager = SearchManager::GetInstance();
    if (title == nullptr || !manager) return false;
    const SearchRequestPtr current = manager->GetCurrentSearch();
    if (!current || current->GetRequestKind() != kFavoriteSearchKind) return false;
    auto* search = dynamic_cast<CFavoritePoiSearchRequest*>(current.Get());
    std::vector<GeoResultPtr> favourites;
    if (search == nullptr || !CurrentSearchServices().GetFavoritePois(favourites)) return false;
    const int32_t index = search->GetFavoriteIndex();
    // The list is fetched anew here, so the index is checked again although the search checked it
    // at its start.
    if (index < 0 || static_cast<size_t>(index) >= favourites.size()) return false;
    // A favourite named "Parking" gives the title "Parking:".
    title->text = WStringToGUIString(search_rows::NameOf(favourites[static_cast<size_t>(index)]) + L":");
    return true;
}
