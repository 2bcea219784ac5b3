#include "app/dialogs/search/DialogSearchRegistration.h"

#include "app/dialogs/search/CrossingListSearch.h"
#include "app/dialogs/search/HouseNumberListSearch.h"
#include "app/dialogs/search/NameListSearch.h"
#include "app/dialogs/search/PlaceSearch.h"
#include "app/dialogs/search/StreetSearch.h"
#include "app/dialogs/search/PlaceEntrySearch.h"
#include "app/dialogs/search/PoiCountrySearch.h"
#include "app/dialogs/search/PoiInPlaceSearch.h"
#include "app/dialogs/search/PoiNearbySearch.h"
#include "app/dialogs/search/SubResultSearch.h"
#include "app/formatters/search/CPlacePoiSearchRequest.h"
#include "app/formatters/search/PoiSearchCreators.h"
#include "app/formatters/search/SearchComponent.h"
#include "app/formatters/search/SearchCreators.h"
#include "app/search/SearchManager.h"
#include "engine/routing/nearby/GeoPositionedResult.h"
#include "search/facade/AddressSearch.h"
#include "engine/routing/nearby/GeoResult.h"

namespace {

// The POIs around a result are searched this far (metres), from no minimum distance on.
constexpr int32_t kAroundRadius = 10000;
constexpr uint32_t kAroundMinDistance = 0;

// The point a result lies at; (0, 0), which no search runs around, for a result without one.
GeoPoint PositionOf(const GeoResultPtr& result) {
    auto* positioned = dynamic_cast<GeoPositionedResult*>(result.Get());
    return positioned != nullptr ? positioned->GetPosition() : GeoPoint{};
}

SearchDatabaseInfoPtr CurrentMapData() {
    const SearchComponentRef facade = CurrentSearchComponent();
    return facade ? facade->GetDatabaseInfo() : nullptr;
}

// A federal state is searched as a whole; places and streets by their own POIs.
bool SearchesStatesForPois() {
    const SearchManagerPtr manager = SearchManager::GetInstance();
    return manager && manager->GetSearchDialogMode() == CPlacePoiSearchRequest::kStateSearchMode;
}

void RegisterPoiSearches() {
    SetPoiInPlaceSearchCreator([](const GeoResultPtr& scope, const std::wstring& text, int level, uint8_t /*flag*/) {
        return MakePoiInPlaceSearch(scope, text.c_str(), level);
    });
    SetAreaPoiSearchCreator([](const GeoResultPtr& area, const std::wstring& text, int level, uint8_t /*flag*/) {
        return MakePoiCountrySearch(area, text.c_str(), level);
    });
    SetAreaPoiSearchCapability(SearchesStatesForPois);
    SetPoiAroundSearchCreator([](const GeoResultPtr& centre, const std::wstring& text, int level) {
        return MakePoiNearbySearch(centre, text.c_str(), level, PositionOf(centre), kAroundMinDistance, kAroundRadius);
    });
}

}  // namespace

void RegisterDialogSearches() {
    SetCountrySearchCreator([](const std::wstring& text, int level, int32_t countryCode) {
        return MakeNameListSearch(text.c_str(), level, countryCode);
    });
    SetNameTreeSearchCreator([](const std::wstring& text, int level, int32_t countryCode) {
        return MakeNameTreeSearch(text.c_str(), level, countryCode);
    });
    // The street search matches at its own level.
    SetStreetSearchCreator([](const GeoResultPtr& place, const std::wstring& text, int /*level*/) {
        return MakeStreetSearch(place, text.c_str());
    });
    // Places by name; the short-text flag is the place query's priority pass.
    SetCitySearchCreator([](const GeoResultPtr& scope, const std::wstring& text, int level, bool shortText) {
        return MakePlaceSearch(scope, text.c_str(), level, shortText);
    });
    SetCrossingSearchCreator([](const GeoResultPtr& street, const std::wstring& text, int level) {
        return MakeCrossingSearch(street, text.c_str(), level);
    });
    SetHouseNumberSearchCreator([](const GeoResultPtr& street, const std::wstring& text, int level) {
        return MakeHouseNumberSearch(street, text.c_str(), level);
    });
    // A street's entries are its house numbers; a place's, the entry search of its
    // generation of map data.
    SetPlaceEntrySearchCreator([](const GeoResultPtr& place, const std::wstring& text, int level) {
        if (place && (place->GetKind() == GeoResult::kStreet || place->GetKind() == GeoResult::kStreetElement)) {
            return MakeHouseNumberSearch(place, text.c_str(), level);
        }
        return MakeEntrySearchFor(CurrentMapData(), place, text.c_str(), level, false);
    });
    SetSubResultSearchCreator([](const GeoResultPtr& result, const std::wstring& name, int level) {
        return MakeSubResultSearch(result, name.c_str(), level);
    });
    RegisterPoiSearches();
}

void UnregisterDialogSearches() {
    SetCountrySearchCreator(nullptr);
    SetNameTreeSearchCreator(nullptr);
    SetStreetSearchCreator(nullptr);
    SetCitySearchCreator(nullptr);
    SetCrossingSearchCreator(nullptr);
    SetHouseNumberSearchCreator(nullptr);
    SetPlaceEntrySearchCreator(nullptr);
    SetSubResultSearchCreator(nullptr);
    SetPoiInPlaceSearchCreator(nullptr);
    SetAreaPoiSearchCreator(nullptr);
    SetAreaPoiSearchCapability(nullptr);
    SetPoiAroundSearchCreator(nullptr);
}
