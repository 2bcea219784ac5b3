#include "app/formatters/route/TargetPlaceCommands.h"

#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/route/RouteMessages.h"
#include "app/formatters/route/RoutePlanAccess.h"
#include "app/shell/CommandRemoval.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/settings/SettingsStore.h"
#include "app/search/SearchManager.h"

namespace {

constexpr const wchar_t* kLanguageKey = L"/Settings/Language";

// City search mode 0 looks for the place, 1 for the federal state; then the wider areas.
GeoResultPtr ChosenPlace(const GeoResultPtr& result, int32_t citySearchMode) {
    GeoResultPtr chosen;
    if (citySearchMode == 0) chosen = GeoResult::FindAncestor(result, CSelectLastTargetPlaceCmd::kPlace);
    if (citySearchMode == 1) chosen = GeoResult::FindAncestor(result, CSelectLastTargetPlaceCmd::kFederalState);
    for (int kind : {CSelectLastTargetPlaceCmd::kPlaceArea, CSelectLastTargetPlaceCmd::kFederalState,
                     CSelectLastTargetPlaceCmd::kCountry}) {
        if (!chosen) chosen = GeoResult::FindAncestor(result, kind);
    }
    return chosen;
}

void SelectLastTargetPlace() {
    ClearSelectedResultId();
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    ITargetPtr last = controller ? LastTarget(*controller) : nullptr;
    SearchManagerPtr search = SearchManager::GetInstance();
    if (!last || !search) return;
    const GeoResultPtr result = last->GetSearchResult(true);
    const GeoResultPtr chosen = ChosenPlace(result, search->GetSearchDialogMode());
    GeoPoint position;
    ResultAttributes* attributes = result ? result->GetAttributes() : nullptr;
    if (attributes != nullptr && attributes->GetPoint(ResultAttributes::kPosition, position)) {
        search->SetSearchCentre(position);
    }
    search->SetSelectedResult(IsLanguageChangePending() ? GeoResultPtr() : chosen);
}

}  // namespace

bool IsLanguageChangePending() {
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store) return false;
    // Language codes start at 1: 0 is no choice.
    const int pending = store->GetPendingLanguage();
    int32_t stored = 0;
    static_cast<void>(store->GetInt(SettingsStore::kUserSettingsLanguage, kLanguageKey, stored));
    return pending != 0 && pending != stored;
}

void CSetHomeFromLastTargetCmd::Do() {
    RunCaught("CSetHomeFromLastTargetCmd", [this] {
        CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
        ITargetPtr last = controller ? LastTarget(*controller) : nullptr;
        if (!last) return;
        static_cast<void>(controller->SetHomeTarget(last));
        if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) static_cast<void>(store->Save());
        SettingsStore::MarkSettingsChanged();
        RunOnce(followUp_);
        followUp_ = nullptr;
    });
    if (!heldByEntry_) RemoveFromCommandHandler(this);
}

void CSelectLastTargetPlaceCmd::Do() {
    RunCaught("CSelectLastTargetPlaceCmd", [] { SelectLastTargetPlace(); });
    RemoveFromCommandHandler(this);
}
