/*
 * Answers how many entries lie below the selected result's house number, and which is the first,
 * or runs their search on the engine. Start, CountChoices and GetSingleChoice all go through
 * Prepare, which ties the kept search to the current selection.
 */
#include "app/dialogs/search/CHouseNumberChoiceRequest.h"

#include "app/dialogs/search/ChoiceKinds.h"
#include "app/formatters/search/PreparedSearch.h"
#include "app/formatters/search/RequestKinds.h"
#include "app/formatters/search/SearchCreators.h"
#include "app/formatters/search/SearchSelection.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchBase.h"

CHouseNumberChoiceRequest::CHouseNumberChoiceRequest(const CGUIString& text, uint32_t batchSize)
    : CEngineSearchRequest(text, batchSize) {}

bool CHouseNumberChoiceRequest::Prepare() {
    const GeoResultPtr selected = SelectedGeoResult();
    if (!selected) return false;
    // Compared by object, not by content: an equal result held in another object gets a new
    // search.
    if (subResults_ && selection_.Get() == selected.Get()) return true;
    const GeoResultPtr houseNumber = GeoResult::FindAncestor(selected, choice_kinds::kHouseNumber);
    if (!houseNumber) return false;
    selection_ = selected;
    // If this yields null, the test above fails next time and creation is tried again, even for
    // the same selection.
    subResults_ = CreateSubResultSearch(houseNumber, L"", request_kinds::kSearchLevel);
    return static_cast<bool>(subResults_);
}

bool CHouseNumberChoiceRequest::Start() {
    if (!Prepare()) return false;
    // The base's result is dropped: once Prepare has succeeded, Start reports true.
    static_cast<void>(CSearchRequest::Start());
    static_cast<void>(StartEngineSearch(subResults_));
    return true;
}

int CHouseNumberChoiceRequest::CountChoices() { return Prepare() ? CountPrepared(Component(), subResults_) : -1; }

GeoResultPtr CHouseNumberChoiceRequest::GetSingleChoice() {
    return Prepare() ? FirstPreparedResult(Component(), subResults_) : nullptr;
}
