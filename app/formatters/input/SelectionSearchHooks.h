#pragma once
// What the search selection commands make of classes above or beside this folder: the
// searches that resolve a pick (the city and street requests, the house-number and
// crossing choice requests), the list formatters of the pick lists, the pick list's
// commit command and the POI-by-name request. Their owners fill the hooks at start-up and
// tests with fakes; an empty hook makes nothing and the command goes on without it.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/routing/nearby/Forward.h"
#include "app/search/Forward.h"

class CFormatter;
class CGUICommand;

// A search request that the commands count and take the first result of before they
// hand it to a pick list as its source.
struct SelectionSearch {
    SearchRequestPtr request;
    // -1 when the search cannot be prepared.
    std::function<int32_t()> countResults;
    // Null when there is none.
    std::function<GeoResultPtr()> firstResult;

    explicit operator bool() const { return request && countResults && firstResult; }
};

struct SelectionSearchHooks {
    // CCitySearchRequest and CStreetSearchRequest (text, page size).
    std::function<SelectionSearch(const std::wstring& text, uint32_t pageSize)> citySearch;
    std::function<SelectionSearch(const std::wstring& text, uint32_t pageSize)> streetSearch;
    // The choice requests of kind 5 (the entries below the selected house number), 6 (the
    // entries of every place below the selection) and 8 (the crossings of that name in
    // every place below the selection).
    std::function<SelectionSearch()> houseNumberChoice;
    std::function<SelectionSearch()> houseNumberPlaceChoice;
    std::function<SelectionSearch(const std::wstring& crossingName)> crossingPlaceChoice;
    // The pick list's command: commits the pick, or gives the previous selection back.
    std::function<CGUICommand*(const GeoResultPtr& previousSelection)> choiceListCommit;
    std::function<CFormatter*()> streetListFormatter;
    std::function<CFormatter*()> placeEntryListFormatter;
    // CPoiByNameSearchRequest (text, mode, page size).
    std::function<SearchRequestPtr(const std::wstring& text, int32_t mode, uint32_t pageSize)> poiByNameSearch;
};

// The process's hooks, at first the standing ones; GUI thread.
SelectionSearchHooks& SearchSelectionHooks();
// The destination dialogs' city and street requests, street and place-entry list
// formatters and POI-by-name request; the other hooks empty.
SelectionSearchHooks StandingSelectionSearchHooks();
