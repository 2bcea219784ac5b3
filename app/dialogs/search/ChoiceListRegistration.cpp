/*
 * Connects the pick lists to the selection commands by filling four hooks with factories. Each
 * call of a hook makes a new request or command, so nothing is shared between two picks.
 * Unregistering sets the same four hooks back to null.
 */
#include "app/dialogs/search/ChoiceListRegistration.h"

#include "app/dialogs/search/CChoiceListCommitCmd.h"
#include "app/dialogs/search/CHouseNumberChoiceRequest.h"
#include "app/dialogs/search/PlaceChoiceRequests.h"
#include "app/formatters/input/SelectionSearchHooks.h"
#include "foundation/strings/CGUIString.h"

namespace {

SelectionSearch HouseNumberChoice() {
    // Both lambdas hold the counted pointer, so the request lives as long as either of them.
    // Sharing one request also lets the search prepared for the count serve the single result and
    // the listing.
    const CountedPtr<CHouseNumberChoiceRequest> request(new CHouseNumberChoiceRequest(CGUIString(), 0));
    SelectionSearch search;
    search.request = request;
    search.countResults = [request] { return request->CountChoices(); };
    search.firstResult = [request] { return request->GetSingleChoice(); };
    return search;
}

// The place lists are only listed, never counted first.
SelectionSearch ListedOnly(SearchRequestPtr request) {
    // countResults and firstResult stay unset, so a caller has to test them before calling.
    SelectionSearch search;
    search.request = std::move(request);
    return search;
}

}  // namespace

void RegisterChoiceLists() {
    SelectionSearchHooks& hooks = SearchSelectionHooks();
    hooks.houseNumberChoice = &HouseNumberChoice;
    hooks.houseNumberPlaceChoice = [] { return ListedOnly(SearchRequestPtr(new CHouseNumberPlaceChoiceRequest())); };
    hooks.crossingPlaceChoice = [](const std::wstring& crossingName) {
        return ListedOnly(SearchRequestPtr(new CCrossingPlaceChoiceRequest(WStringToGUIString(crossingName))));
    };
    hooks.choiceListCommit = [](const GeoResultPtr& previousSelection) -> CGUICommand* {
        // A new command for each pick, holding its own reference to the earlier selection.
        return new CChoiceListCommitCmd(previousSelection);
    };
}

void UnregisterChoiceLists() {
    SelectionSearchHooks& hooks = SearchSelectionHooks();
    hooks.houseNumberChoice = nullptr;
    hooks.houseNumberPlaceChoice = nullptr;
    hooks.crossingPlaceChoice = nullptr;
    hooks.choiceListCommit = nullptr;
}
