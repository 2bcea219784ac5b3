/*
 * Starts the engine searches behind three wizard lists, each with the request's text. The house
 * number and crossing searches also need a street, which they take from the current selection when
 * Start runs, so the selection has to be in place by then.
 */
#include "app/formatters/search/WizardListRequests.h"

#include "app/formatters/search/RequestKinds.h"
#include "app/formatters/search/SearchCreators.h"
#include "app/formatters/search/SearchSelection.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchBase.h"

namespace {

// Every country's states.
constexpr int32_t kWizardAnyCountry = -1;

GeoResultPtr SelectedStreet() {
    const GeoResultPtr selected = SelectedGeoResult();
    return selected ? GeoResult::FindAncestor(selected, GeoResult::kStreet) : nullptr;
}

}  // namespace

bool CNameTreeSearchRequest::Start() {
    // The results of the base start and of the engine start are both dropped, so true does not
    // prove that a search is running.
    static_cast<void>(CSearchRequest::Start());
    static_cast<void>(
        StartEngineSearch(CreateNameTreeSearch(GetText(), request_kinds::kSearchLevel, kWizardAnyCountry)));
    return true;
}

bool CHouseNumberSearchRequest::Start() {
    const GeoResultPtr street = SelectedStreet();
    // Tested before the base Start, so a request without a street returns without having started
    // anything.
    if (!street) return false;
    static_cast<void>(CSearchRequest::Start());
    static_cast<void>(StartEngineSearch(CreateHouseNumberSearch(street, GetText(), request_kinds::kSearchLevel)));
    return true;
}

bool CCrossingSearchRequest::Start() {
    const GeoResultPtr street = SelectedStreet();
    if (!street) return false;
    static_cast<void>(CSearchRequest::Start());
    static_cast<void>(StartEngineSearch(CreateCrossingSearch(street, GetText(), request_kinds::kSearchLevel)));
    return true;
}
