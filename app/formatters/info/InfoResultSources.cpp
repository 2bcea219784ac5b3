/*
 * Looks up the search results behind the info popup's modes. Each function fetches its singleton
 * afresh, checks every step on the way and falls back to a null result, 0 or the selected-result
 * mode when something is absent. Callers can therefore ask at any time, without set-up, but should
 * expect the answer to change between calls, as nothing is cached here.
 */
#include "app/formatters/info/InfoResultSources.h"

#include "app/shell/controller/CBorderInfoFillerCmd.h"
#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchResultIntfPtr.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/routing/targets/ITarget.h"
#include "app/search/SearchManager.h"
#include "search/results/GeoResultProxy.h"

namespace {

constexpr int32_t kUnusableKind = -1;

// Accepts a null target, which lets the callers pass on what they got from the controller or the
// plan without a check of their own.
GeoResultPtr TargetResultOf(const ITargetPtr& target) { return target ? target->GetSearchResult(false) : GeoResultPtr(); }

}  // namespace

int32_t ResolveInfoMode(int32_t mode) {
    // Modes other than 1 pass through unchanged, unknown numbers included.
    if (mode != infomode::kChoose) return mode;
    const SearchManagerPtr manager = SearchManager::GetInstance();
    return manager && manager->HasCurrentSearch() ? infomode::kSearchResults : infomode::kSelectedResult;
}

GeoResultPtr ProxyResult(int32_t id) {
    const GeoResultProxyPtr proxy = GeoResultProxy::GetInstance();
    GeoResultPtr result;
    // Success alone is not enough: the result must also be non-null before its kind can be read
    // below.
    if (!proxy || !proxy->GetResult(static_cast<uint32_t>(id), result) || !result) return GeoResultPtr();
    return result->GetKind() == kUnusableKind ? GeoResultPtr() : result;
}

int32_t SelectedResultId() {
    const SearchManagerPtr manager = SearchManager::GetInstance();
    return manager ? manager->GetSelectedResultId() : 0;
}

GeoResultPtr SelectedResult() {
    const SearchManagerPtr manager = SearchManager::GetInstance();
    return manager ? GetSearchResultOfHandle(manager->GetSelectedResult()) : GeoResultPtr();
}

GeoResultPtr LastTargetResult() {
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    ITargetPtr target;
    if (!controller || !controller->GetLastTarget(target)) return GeoResultPtr();
    return TargetResultOf(target);
}

GeoResultPtr CurrentCountryResult() {
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    quor::IntfPtr<IGPSPosition> position;
    // The position is dereferenced in the next step, so a failed call has to leave here.
    if (!controller || !controller->GetCurrentPosition(position)) return GeoResultPtr();
    return FindPositionCountry(*position.Get());
}

int32_t RoutePlanTargetCount() {
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    // A missing controller and a missing plan both end as count 0, so a loop over the targets
    // simply does not run.
    const IRouteManagerPtr plan = controller ? controller->GetRouteManager() : IRouteManagerPtr();
    return plan ? plan->GetCount() : 0;
}

GeoResultPtr RoutePlanTargetResult(int32_t index) {
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    const IRouteManagerPtr plan = controller ? controller->GetRouteManager() : IRouteManagerPtr();
    // Negative indexes must be refused before the cast, which would turn -1 into 4294967295 with a
    // 32-bit unsigned. The upper end is not checked here but left to GetAt.
    if (!plan || index < 0) return GeoResultPtr();
    return TargetResultOf(plan->GetAt(static_cast<unsigned>(index)));
}
