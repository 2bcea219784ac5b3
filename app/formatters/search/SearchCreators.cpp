/*
 * Holds the hooks that make the address searches and routes each create call to its hook. The
 * setters store through FillHook and the create functions call through CallHook, both picking the
 * hook by a pointer to member. One lock guards all hooks, but it is held only while a hook is
 * stored or copied, not while a search is made. An empty hook gives a null search.
 */
#include "app/formatters/search/SearchCreators.h"

#include <mutex>

#include "engine/routing/nearby/SearchBase.h"

namespace {

struct SearchCreatorHooks {
    std::mutex lock;
    CitySearchCreator city;
    PostalCodeSearchCreator postalCode;
    CountrySearchCreator country;
    // street, placeEntry, crossing and houseNumber have the same type, as do country and nameTree.
    // The compiler does not notice when a setter or create function names the wrong one of them.
    PlaceSearchCreator street;
    PlaceSearchCreator placeEntry;
    CountrySearchCreator nameTree;
    PlaceSearchCreator crossing;
    PlaceSearchCreator houseNumber;
};

SearchCreatorHooks& Hooks() {
    // Built on first use, so the lock and the hooks exist before the first setter needs them,
    // whatever the order of static initialisation.
    static SearchCreatorHooks hooks;
    return hooks;
}

// Creator is deduced from both arguments, so the hook member and the value must have exactly the
// same type.
template <class Creator>
void FillHook(Creator SearchCreatorHooks::*hook, Creator creator) {
    std::lock_guard guard(Hooks().lock);
    Hooks().*hook = std::move(creator);
}

// A copy taken under the lock, so a hook may be refilled while a search is being made.
template <class Creator>
Creator HookOf(Creator SearchCreatorHooks::*hook) {
    std::lock_guard guard(Hooks().lock);
    return Hooks().*hook;
}

template <class Creator, class... Args>
SearchBasePtr CallHook(Creator SearchCreatorHooks::*hook, Args&&... args) {
    // HookOf has released the lock when it returns, so the creator may itself call a setter or
    // another create function without a deadlock.
    const Creator creator = HookOf(hook);
    return creator ? creator(std::forward<Args>(args)...) : nullptr;
}

}  // namespace

void SetCitySearchCreator(CitySearchCreator creator) { FillHook(&SearchCreatorHooks::city, std::move(creator)); }
void SetPostalCodeSearchCreator(PostalCodeSearchCreator creator) {
    FillHook(&SearchCreatorHooks::postalCode, std::move(creator));
}
void SetCountrySearchCreator(CountrySearchCreator creator) {
    FillHook(&SearchCreatorHooks::country, std::move(creator));
}
void SetStreetSearchCreator(PlaceSearchCreator creator) { FillHook(&SearchCreatorHooks::street, std::move(creator)); }
void SetPlaceEntrySearchCreator(PlaceSearchCreator creator) {
    FillHook(&SearchCreatorHooks::placeEntry, std::move(creator));
}

void SetNameTreeSearchCreator(CountrySearchCreator creator) {
    FillHook(&SearchCreatorHooks::nameTree, std::move(creator));
}

void SetCrossingSearchCreator(PlaceSearchCreator creator) {
    FillHook(&SearchCreatorHooks::crossing, std::move(creator));
}
void SetHouseNumberSearchCreator(PlaceSearchCreator creator) {
    FillHook(&SearchCreatorHooks::houseNumber, std::move(creator));
}

void ClearSearchCreators() {
    // nullptr goes through the setters because their parameter type turns it into an empty
    // creator; passed straight to FillHook it would break the type deduction. The lock is taken
    // anew for each hook, so a search made meanwhile may still find a later one filled.
    SetCitySearchCreator(nullptr);
    SetPostalCodeSearchCreator(nullptr);
    SetCountrySearchCreator(nullptr);
    SetStreetSearchCreator(nullptr);
    SetPlaceEntrySearchCreator(nullptr);
    SetNameTreeSearchCreator(nullptr);
    SetCrossingSearchCreator(nullptr);
    SetHouseNumberSearchCreator(nullptr);
}

SearchBasePtr CreateCitySearch(const GeoResultPtr& scope, const std::wstring& text, int level, bool shortText) {
    // The arguments reach the hook in this order and unchanged; nothing here checks for a null
    // scope or an empty text, so that is left to the creator.
    return CallHook(&SearchCreatorHooks::city, scope, text, level, shortText);
}
SearchBasePtr CreatePostalCodeSearch(const GeoResultPtr& country, const std::wstring& text) {
    return CallHook(&SearchCreatorHooks::postalCode, country, text);
}
SearchBasePtr CreateCountrySearch(const std::wstring& text, int level, int32_t countryCode) {
    return CallHook(&SearchCreatorHooks::country, text, level, countryCode);
}
SearchBasePtr CreateStreetSearch(const GeoResultPtr& place, const std::wstring& text, int level) {
    // A null result ends up in the street request as a failed Prepare, which then tries again on
    // its next call.
    return CallHook(&SearchCreatorHooks::street, place, text, level);
}
SearchBasePtr CreatePlaceEntrySearch(const GeoResultPtr& place, const std::wstring& text, int level) {
    return CallHook(&SearchCreatorHooks::placeEntry, place, text, level);
}
SearchBasePtr CreateNameTreeSearch(const std::wstring& text, int level, int32_t countryCode) {
    return CallHook(&SearchCreatorHooks::nameTree, text, level, countryCode);
}
SearchBasePtr CreateCrossingSearch(const GeoResultPtr& street, const std::wstring& text, int level) {
    return CallHook(&SearchCreatorHooks::crossing, street, text, level);
}
SearchBasePtr CreateHouseNumberSearch(const GeoResultPtr& street, const std::wstring& text, int level) {
    return CallHook(&SearchCreatorHooks::houseNumber, street, text, level);
}
