/*
 * Runs the short searches that the input dialogs need at once, on the caller's thread. Helpers
 * build a search, and the services either take its first result or let the facade count its
 * results. A missing facade or search gives null, false or -1 instead of an error. Callers get the
 * services through one function, which prefers an override when one is set. The house-number
 * option is not overridden here, so it keeps the base's false.
 */
#include "app/formatters/input/SearchInputServices.h"

#include <atomic>

#include "app/formatters/search/SearchComponent.h"
#include "app/formatters/search/CPoiSubCategorySearch.h"
#include "app/formatters/search/SearchCreators.h"
#include "engine/render/mapcontrol/SearchResultIterator.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchBase.h"
#include "foundation/pointers/MapSelection.h"
#include "search/categorysearch/PoiCategoryNameSearch.h"
#include "search/facade/AddressSearch.h"

namespace {

constexpr int kInputAnyLevel = -1;
constexpr int kInputEntryLevel = 0;
constexpr int kInputCategoryLevel = 0;
constexpr int kInputNearbyLevel = 4;
constexpr int32_t kInputEveryCountry = -1;

// The first result of the search run on the caller's thread; null without one.
GeoResultPtr FirstInputResult(const SearchBasePtr& search) {
    const SearchComponentRef facade = CurrentSearchComponent();
    // Either can be missing, for the facade is fetched anew on each call and a creator may return
    // null.
    if (!facade || !search) return nullptr;
    const CountedPtr<SearchResultIterator> results = facade->CreateResultIterator(search);
    // The iterator may exist without standing on a result, so it is asked before Current.
    return results && results->IsValid() ? results->Current() : nullptr;
}

SearchBasePtr InputCategorySearch(const GeoResultPtr& within, int level, bool needsArea) {
    // The empty text filters by no name; only the area, the level and needsArea narrow the search.
    MapSelection scope;
    scope.needsArea = needsArea;
    return PoiCategoryNameSearch::Create(within, L"", level, scope);
}

// The subcategories (with POIs in the place, as the dialogs show them) below the category.
SearchBasePtr SubcategorySearch(const GeoResultPtr& category) {
    return CPoiSubCategorySearch::Create(category, L"", kInputCategoryLevel, true);
}

// Over the facade and the search creation hooks.
class StandingSearchInputServices final : public SearchInputServices {
public:
    int32_t CountCountries(unsigned limit) override {
        const SearchComponentRef facade = CurrentSearchComponent();
        const SearchBasePtr countries = CreateCountrySearch(L"", kInputAnyLevel, kInputEveryCountry);
        // The -1 keeps a search that could not run apart from a map with 0 countries.
        return facade && countries ? facade->CountResults(countries, limit) : -1;
    }
    GeoResultPtr FirstCountry() override {
        return FirstInputResult(CreateCountrySearch(L"", kInputAnyLevel, kInputEveryCountry));
    }
    bool HasPlaceEntries(const GeoResultPtr& place) override {
        // A null place is turned away before a search is created, so it can't widen to a search
        // without a place.
        return place && FirstInputResult(CreatePlaceEntrySearch(place, L"", kInputEntryLevel));
    }
    GeoResultPtr FirstPoiCategory(const GeoResultPtr& within) override {
        return FirstInputResult(InputCategorySearch(within, kInputCategoryLevel, false));
    }
    int32_t CountSubcategories(const GeoResultPtr& category, unsigned limit) override {
        const SearchComponentRef facade = CurrentSearchComponent();
        const SearchBasePtr subcategories = SubcategorySearch(category);
        // As with the countries, -1 means that nothing was counted, while 0 is a real count.
        return facade && subcategories ? facade->CountResults(subcategories, limit) : -1;
    }
    GeoResultPtr FirstSubcategory(const GeoResultPtr& category) override {
        return FirstInputResult(SubcategorySearch(category));
    }
    bool HasPoisAround(const GeoResultPtr& place) override {
        // Differs from the category lookup above in level 4 and in needing an area. One result is
        // enough, so nothing is counted.
        return place && FirstInputResult(InputCategorySearch(place, kInputNearbyLevel, true));
    }
};

std::atomic<SearchInputServices*> gInputServicesOverride{nullptr};

}  // namespace

SearchInputServices& CurrentSearchInputServices() {
    // Built on the first call, even when an override is chosen. It has no members, so one object
    // can serve all callers.
    static StandingSearchInputServices standing;
    // The acquire pairs with the release below, so a thread that sees the new pointer also sees
    // the object behind it fully built.
    SearchInputServices* chosen = gInputServicesOverride.load(std::memory_order_acquire);
    return chosen != nullptr ? *chosen : standing;
}

void OverrideSearchInputServicesForTesting(SearchInputServices* services) {
    // Only the pointer is stored, so the object must outlive its use here and be replaced before
    // it is destroyed. References handed out earlier still lead to the previous services.
    gInputServicesOverride.store(services, std::memory_order_release);
}
