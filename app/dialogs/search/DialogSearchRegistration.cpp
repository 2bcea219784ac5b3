#include "app/dialogs/search/DialogSearchRegistration.h"

#include "app/dialogs/search/CrossingListSearch.h"
#include "app/dialogs/search/HouseNumberListSearch.h"
#include "app/dialogs/search/NameListSearch.h"
#include "app/dialogs/search/PlaceSearch.h"
#include "app/dialogs/search/StreetSearch.h"
#include "app/formatters/search/SearchCreators.h"
#include "engine/routing/nearby/GeoResult.h"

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
}

void UnregisterDialogSearches() {
    SetCountrySearchCreator(nullptr);
    SetNameTreeSearchCreator(nullptr);
    SetStreetSearchCreator(nullptr);
    SetCitySearchCreator(nullptr);
    SetCrossingSearchCreator(nullptr);
    SetHouseNumberSearchCreator(nullptr);
}
