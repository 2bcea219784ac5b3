/*
 * Runs a search in two stages: first the places found from the selected result, then, inside each
 * place, the crossings or house numbers, which are reported through OnResult. Start checks the
 * selection and then does everything on the calling thread, so it returns only after OnFinished.
 * Derived requests supply the required kind and the second-stage search through SearchInPlace.
 */
#include "app/dialogs/search/PlaceChoiceRequests.h"

#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"
#include "app/dialogs/search/ChoiceKinds.h"
#include "app/formatters/search/MatchRecord.h"
#include "app/formatters/search/RequestKinds.h"
#include "app/formatters/search/SearchCreators.h"
#include "app/formatters/search/SearchSelection.h"
#include "engine/render/mapcontrol/SearchResultIterator.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchBase.h"
#include "foundation/strings/CGUIString.h"
#include "search/facade/AddressSearch.h"

namespace {

// The places are searched without the query's priority pass.
constexpr bool kPlaceMaskFlag = false;

// Every result of the search run on the calling thread, handed to the visitor in order.
template <class Visit>
void RunAndVisit(const SearchComponentRef& component, const SearchBasePtr& search, Visit visit) {
    // A search that could not be created simply yields no visits, so one failed place does not
    // stop the others.
    if (!component || !search) return;
    const CountedPtr<SearchResultIterator> results = component->CreateResultIterator(search);
    if (!results) return;
    // The iterator already stands on its first result, so validity is tested before the first
    // advance.
    for (bool more = results->IsValid(); more; more = results->Next()) {
        if (GeoResultPtr result = results->Current()) visit(std::move(result));
    }
}

}  // namespace

CPlaceChoiceRequest::CPlaceChoiceRequest(const CGUIString& text, int requiredKind)
    : CEngineSearchRequest(text, 0), requiredKind_(requiredKind) {}

bool CPlaceChoiceRequest::Start() {
    const GeoResultPtr selected = SelectedGeoResult();
    if (!selected || !GeoResult::FindAncestor(selected, choice_kinds::kStreet) ||
        !GeoResult::FindAncestor(selected, requiredKind_)) {
        // Refused before the wait animation starts, so there is nothing to undo.
        return false;
    }
    StartWaitAnimation();
    ListResults(selected);
    StopWaitAnimation();
    return true;
}

void CPlaceChoiceRequest::ListResults(const GeoResultPtr& selected) {
    const SearchBasePtr places = CreateCitySearch(selected, PlaceText(), request_kinds::kSearchLevel, kPlaceMaskFlag);
    // The qualified call runs the base class step; a plain Start() would enter this class's own
    // Start again.
    static_cast<void>(CSearchRequest::Start());
    const SearchComponentRef component = Component();
    std::vector<GeoResultPtr> found;
    // Places are collected completely first, so the iterator over them is released before the
    // searches inside them begin.
    RunAndVisit(component, places, [&found](GeoResultPtr place) { found.push_back(std::move(place)); });
    OnStarted();
    const MatchRecord noMatch;
    for (const GeoResultPtr& place : found) {
        RunAndVisit(component, SearchInPlace(place),
                    [this, &noMatch](GeoResultPtr result) { OnResult(std::move(result), noMatch); });
    }
    OnFinished();
}

CCrossingPlaceChoiceRequest::CCrossingPlaceChoiceRequest(const CGUIString& text)
    : CPlaceChoiceRequest(text, choice_kinds::kCrossing) {}

SearchBasePtr CCrossingPlaceChoiceRequest::SearchInPlace(const GeoResultPtr& place) {
    // The request's own text filters the crossings here, while the places were searched with
    // PlaceText().
    return CreateCrossingSearch(place, GetText(), request_kinds::kSearchLevel);
}

CHouseNumberPlaceChoiceRequest::CHouseNumberPlaceChoiceRequest()
    : CPlaceChoiceRequest(CGUIString(), choice_kinds::kHouseNumber) {}

SearchBasePtr CHouseNumberPlaceChoiceRequest::SearchInPlace(const GeoResultPtr& place) {
    return CreateSubResultSearch(place, L"", request_kinds::kSearchLevel);
}
