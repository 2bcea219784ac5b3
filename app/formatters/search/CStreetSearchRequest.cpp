/*
 * Finds the place around the selected result, builds a street search in it and runs, counts or
 * peeks into that search. Starting, counting and fetching the first result all go through Prepare,
 * so they may come in any order and share one search.
 */
#include "app/formatters/search/CStreetSearchRequest.h"

#include "app/formatters/search/PreparedSearch.h"
#include "app/formatters/search/RequestKinds.h"
#include "app/formatters/search/SearchCreators.h"
#include "app/formatters/search/SearchSelection.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchBase.h"

CStreetSearchRequest::CStreetSearchRequest(const CGUIString& text, uint32_t pageSize)
    : CEngineSearchRequest(text, pageSize) {}

bool CStreetSearchRequest::Prepare() {
    using namespace request_kinds;
    const GeoResultPtr selected = SelectedGeoResult();
    if (!selected) return false;
    // Both tests are needed: a changed selection needs a new search, and a failed creation leaves
    // prepared_ empty, so the next call tries again.
    if (prepared_ && parent_ == selected) return true;
    // The streets lie in the selected town: its place, or the city when it has no place.
    GeoResultPtr place = GeoResult::FindAncestor(selected, kPlace);
    if (!place) place = GeoResult::FindAncestor(selected, kCity);
    if (!place) return false;
    parent_ = selected;
    prepared_ = CreateStreetSearch(place, GetText(), kSearchLevel);
    return static_cast<bool>(prepared_);
}

bool CStreetSearchRequest::Start() {
    if (!Prepare()) return false;
    static_cast<void>(CSearchRequest::Start());
    static_cast<void>(StartEngineSearch(prepared_));
    return true;
}

// -1 means nothing could be prepared, unlike a count of 0.
int CStreetSearchRequest::CountResults() { return Prepare() ? CountPrepared(Component(), prepared_) : -1; }

GeoResultPtr CStreetSearchRequest::GetFirstResult() {
    return Prepare() ? FirstPreparedResult(Component(), prepared_) : nullptr;
}
