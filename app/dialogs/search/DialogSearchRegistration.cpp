#include "app/dialogs/search/DialogSearchRegistration.h"

#include "app/dialogs/search/NameListSearch.h"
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
}

void UnregisterDialogSearches() {
    SetCountrySearchCreator(nullptr);
    SetNameTreeSearchCreator(nullptr);
    SetStreetSearchCreator(nullptr);
}
