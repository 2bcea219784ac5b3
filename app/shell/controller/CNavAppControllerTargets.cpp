// The user's working targets, the country context of address entry and the storages.
// Handles are copied in and out under the target lock; the targets and the core are only
// called with it released.
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/controller/INavCoreAccess.h"
#include "app/shell/controller/TargetText.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/ITargetStorage.h"
#include "foundation/settings/SettingsStore.h"

namespace {

// Search result kinds that are areas or categories rather than destinations: they become
// the last target but stay out of the recent targets.
bool IsRecentWorthy(int kind) { return kind != 0 && kind != 2 && kind != 13 && kind != 14; }

constexpr int32_t kCountryAttribute = 0;
constexpr int32_t kCountryAttributeDefault = 85;
constexpr int32_t kStateAttribute = 1;
constexpr int32_t kStateAttributeDefault = 55;

int32_t AttributeOr(const GeoResultPtr& result, int32_t key, int32_t fallback) {
    int32_t value = fallback;
    if (result && result->GetAttributes() != nullptr && !result->GetAttributes()->GetInt(key, value)) value = fallback;
    return value;
}

// Whether the element lies in another area than the chosen country or state; unknown
// values count as another area.
bool IsInAnotherArea(const GeoResultPtr& area, const GeoResultPtr& element) {
    if (!element) return true;
    int32_t key = 0;
    int32_t fallback = 0;
    if (area->GetKind() == GeoResult::kCountry) {
        key = kCountryAttribute;
        fallback = kCountryAttributeDefault;
    } else if (area->GetKind() == GeoResult::kFederalState) {
        key = kStateAttribute;
        fallback = kStateAttributeDefault;
    } else {
        return true;
    }
    const int32_t chosen = AttributeOr(area, key, fallback);
    const int32_t current = AttributeOr(element, key, fallback);
    return chosen != current || chosen == fallback || current == fallback;
}

ITargetPtr CloneOf(const ITargetPtr& target) { return target ? target->Clone() : nullptr; }

}  // namespace

bool CNavAppController::SetLastTarget(const ITargetPtr& target) {
    ITargetPtr last;
    {
        RecursiveLockGuard guard(targetLock_);
        last = lastTarget_;
    }
    ITargetPtr previous = CloneOf(last);
    ITargetPtr chosen = CloneOf(target);
    {
        RecursiveLockGuard guard(targetLock_);
        if (last) previousTarget_ = previous;
        lastTarget_ = chosen;
    }
    if (target) InsertRecentTarget(target->Clone());
    return true;
}

bool CNavAppController::SetLastTargetFromResult(const GeoResultPtr& result) {
    ITargetPtr last;
    {
        RecursiveLockGuard guard(targetLock_);
        last = lastTarget_;
    }
    if (!last) last = core_->CreateTarget();
    if (!last) return false;
    ITargetPtr previous = last->Clone();
    ITargetPtr chosen = last->Clone();
    if (!chosen) return false;
    chosen->SetSearchResult(result);
    chosen->SetName(L"");
    {
        RecursiveLockGuard guard(targetLock_);
        previousTarget_ = previous;
        lastTarget_ = chosen;
    }
    if (SettingsStore::GetSearchDialogFlag()) SettingsStore::SetSearchDialogFlag(false);
    if (!result || !IsRecentWorthy(result->GetKind())) return false;
    InsertRecentTarget(chosen->Clone());
    return true;
}

void CNavAppController::RestorePreviousTarget() {
    ITargetPtr previous;
    {
        RecursiveLockGuard guard(targetLock_);
        previous = previousTarget_;
    }
    ITargetPtr restored = CloneOf(previous);
    RecursiveLockGuard guard(targetLock_);
    lastTarget_ = restored;
}

bool CNavAppController::GetLastTarget(ITargetPtr& out) {
    ITargetPtr last;
    {
        RecursiveLockGuard guard(targetLock_);
        last = lastTarget_;
    }
    if (!last) return false;
    out = last->Clone();
    return true;
}

bool CNavAppController::GetHomeTarget(ITargetPtr& out) {
    ITargetPtr home;
    {
        RecursiveLockGuard guard(targetLock_);
        home = homeTarget_;
    }
    if (!home) return false;
    out = home->Clone();
    return true;
}

bool CNavAppController::SetHomeTarget(const ITargetPtr& target) {
    ITargetPtr home = CloneOf(target);
    if (home) home->SetName(L"");
    const std::wstring text = TargetText(home);
    {
        RecursiveLockGuard guard(targetLock_);
        homeTarget_ = home;
    }
    if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
        store->SetString(SettingsStore::kUserSettings, kHomeTargetKey, text);
    }
    return true;
}

void CNavAppController::InsertRecentTarget(const ITargetPtr& target) {
    ITargetStoragePtr recent;
    {
        RecursiveLockGuard guard(targetLock_);
        recent = recentTargets_;
    }
    if (!recent || !target) return;
    static_cast<void>(recent->Insert(target, -2, ITargetStorage::kMoveDuplicate));
    TrimRecentTargets(recent);
}

void CNavAppController::TrimRecentTargets(const ITargetStoragePtr& storage) {
    int32_t limit = kDefaultRecentMaxNumber;
    if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
        store->GetInt(SettingsStore::kApplicationSettings, kRecentMaxNumberKey, limit);
    }
    if (limit < 0) limit = 0;
    while (storage->GetCount() > limit) {
        if (!storage->RemoveAt(static_cast<unsigned>(storage->GetCount() - 1))) break;
    }
    static_cast<void>(storage->Save(false));
}

bool CNavAppController::SetCountryFederalState(GeoResultPtr result) {
    const bool federalStates = core_->IsOrganisedByFederalStates();
    if (!result || result->GetKind() < 0) return false;
    GeoResultPtr area = federalStates ? GeoResult::FindAncestor(result, GeoResult::kFederalState) : nullptr;
    if (!area) area = GeoResult::FindAncestor(result, GeoResult::kCountry);
    result = nullptr;
    if (!area) return false;
    ITargetPtr areaTarget = core_->CreateTarget();
    if (!areaTarget) return false;
    areaTarget->SetSearchResult(area);
    if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
        store->SetString(SettingsStore::kUserData, kCountryFederalStateKey, TargetText(areaTarget));
    }
    ITargetPtr context = areaTarget->Clone();
    ITargetPtr last;
    {
        RecursiveLockGuard guard(targetLock_);
        countryContext_ = context;
        last = lastTarget_;
    }
    if (last) {
        GeoResultPtr element = GeoResult::FindAncestor(last->GetSearchResult(false), area->GetKind());
        if (IsInAnotherArea(area, element)) {
            // Address entry starts again in the new country or state.
            ITargetPtr restart = CloneOf(context);
            RecursiveLockGuard guard(targetLock_);
            lastTarget_ = restart;
        }
    }
    return true;
}

bool CNavAppController::GetCountryFederalState(GeoResultPtr& out) {
    ITargetPtr context;
    {
        RecursiveLockGuard guard(targetLock_);
        context = countryContext_;
    }
    GeoResultPtr element = context ? context->GetSearchResult(false) : nullptr;
    if (!element) return false;
    out = element;
    return true;
}

bool CNavAppController::LoadCountryFederalState() {
    std::wstring text;
    CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    ITargetPtr context;
    bool loaded = false;
    if (store && store->GetString(SettingsStore::kUserData, kCountryFederalStateKey, text) && !text.empty()) {
        ITargetPtr parsed = ParseTarget(text);
        if (parsed && parsed->IsValid() && GeoResult::FindAncestor(parsed->GetSearchResult(true), GeoResult::kCountry)) {
            context = parsed->Clone();
            loaded = static_cast<bool>(context);
        }
    }
    if (!loaded) context = core_->CreateTarget();
    RecursiveLockGuard guard(targetLock_);
    countryContext_ = context;
    return loaded;
}

ITargetPtr CNavAppController::ParseTarget(const std::wstring& text) {
    ITargetPtr target = core_->CreateTarget();
    if (!target || !target->FromString(text)) return nullptr;
    return target;
}

void CNavAppController::GetRecentTargetsStorage(ITargetStoragePtr& out) {
    RecursiveLockGuard guard(targetLock_);
    out = recentTargets_;
}

void CNavAppController::GetFavoritesStorage(ITargetStoragePtr& out) {
    RecursiveLockGuard guard(targetLock_);
    out = favorites_;
}

void CNavAppController::GetRouteStorage(IRouteStoragePtr& out) {
    RecursiveLockGuard guard(targetLock_);
    out = routeStorage_;
}

void CNavAppController::GetRouteManager(IRouteManagerPtr& out) { out = GetRouteManager(); }

IRouteManagerPtr CNavAppController::GetRouteManager() {
    {
        RecursiveLockGuard guard(targetLock_);
        if (routeManager_) return routeManager_;
    }
    IRouteManagerPtr made = core_->CreateRouteManager();
    RecursiveLockGuard guard(targetLock_);
    // Another thread may have fetched one meanwhile: the first stays.
    if (!routeManager_) routeManager_ = made;
    return routeManager_;
}

void CNavAppController::SetRouteManager(IRouteManagerPtr routeManager) {
    RecursiveLockGuard guard(targetLock_);
    routeManager_ = std::move(routeManager);
}
