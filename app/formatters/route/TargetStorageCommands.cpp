#include "app/formatters/route/TargetStorageCommands.h"

#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/route/RouteEngine.h"
#include "app/formatters/route/RouteMessages.h"
#include "app/formatters/route/RoutePlanAccess.h"
#include "app/formatters/search/RequestKinds.h"
#include "app/formatters/text/TargetTextExtractors.h"
#include "app/shell/CommandRemoval.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/ITargetIterator.h"
#include "engine/routing/targets/ITargetStorage.h"
#include "foundation/settings/SettingsStore.h"

namespace {

// "/Settings/Favorites/MaxNumber" is above 0 and the favourites hold that many.
bool IsFavoritesLimitReached(ITargetStorage& favorites) {
    int32_t limit = 0;
    if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
        static_cast<void>(store->GetInt(SettingsStore::kApplicationSettings, favorites::kMaxNumberKey, limit));
    }
    return limit > 0 && favorites.GetCount() >= limit;
}

void QueueFavoritesFull() { QueueOneButtonBox(favorites::kFullText, route_message::kOkButton); }

// Appended (a target already stored is refused), then written when changed.
void StoreFavorite(ITargetStorage& favorites, const ITargetPtr& target) {
    static_cast<void>(favorites.Insert(target, ITargetStorage::kAppend, ITargetStorage::kRefuseDuplicate));
    static_cast<void>(favorites.Save(false));
}

ITargetPtr EntryAt(ITargetStorage& storage, int32_t number) {
    if (number <= 0 || number > storage.GetCount()) return nullptr;
    return storage.GetAt(static_cast<unsigned>(number - 1));
}

bool SameResult(const GeoResultPtr& first, const GeoResultPtr& second) {
    return first && second && first->IsEqual(*second.Get());
}

}  // namespace

StoredNameMatch FindByName(ITargetStorage& storage, const std::wstring& name) {
    StoredNameMatch match;
    TargetNameText names;
    ITargetIteratorPtr walk = storage.CreateIterator(&name, false, request_kinds::kSearchLevel, &names);
    if (!walk || !walk->IsValid()) return match;
    const ITargetPtr* current = walk->GetCurrent();
    if (current == nullptr || !*current) return match;
    match.found = true;
    match.target = *current;
    match.index = walk->GetIndex();
    std::wstring found;
    walk->GetEntryName(&found, match.target);
    match.sameName = found.size() == name.size();
    return match;
}

void CSaveTargetAsFavoriteCmd::Do() {
    RunCaught("CSaveTargetAsFavoriteCmd", [this] { Run(); });
    RemoveFromCommandHandler(this);
}

void CSaveTargetAsFavoriteCmd::Run() {
    if (name_.empty()) return;
    const PlanContext context = CurrentPlan();
    if (!context.controller) return;
    ITargetPtr source;
    if (fromRoutePlan_) {
        if (context.Count() > 0) source = context.plan->GetAt(static_cast<unsigned>(context.Count() - 1));
    } else {
        source = LastTarget(*context.controller);
    }
    ITargetStoragePtr favorites = CurrentRouteEngine().TargetStorage(RouteEngine::kFavorites);
    if (!source || !favorites) return;
    source->SetName(name_.c_str());
    // The box tells of the limit; the favourite is stored all the same.
    if (IsFavoritesLimitReached(*favorites.Get())) QueueFavoritesFull();
    const StoredNameMatch match = FindByName(*favorites.Get(), name_);
    if (match.sameName) {
        if (!overwrite_) {
            QueueQuestion(favorites::kNameExistsText, new CSaveTargetAsFavoriteCmd(name_, true, fromRoutePlan_));
            return;
        }
        static_cast<void>(favorites->RemoveAt(static_cast<unsigned>(match.index)));
    }
    StoreFavorite(*favorites.Get(), source->Clone());
}

void CSaveSelectedTargetAsFavoriteCmd::Do() {
    RunCaught("CSaveSelectedTargetAsFavoriteCmd", [this] { Run(); });
    RemoveFromCommandHandler(this);
}

void CSaveSelectedTargetAsFavoriteCmd::Run() {
    const StoredSelection selection = SelectedStoredEntry(false);
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    ITargetStoragePtr favorites = CurrentRouteEngine().TargetStorage(RouteEngine::kFavorites);
    if (selection.id == 0 || !controller || !favorites) return;
    if (selection.kind == RouteEngine::kFavorites) {
        Rename(*favorites.Get(), selection.id);
        return;
    }
    if (selection.kind != RouteEngine::kRecentTargets) return;
    ITargetStoragePtr recent = CurrentRouteEngine().TargetStorage(RouteEngine::kRecentTargets);
    ITargetPtr entry = recent ? EntryAt(*recent.Get(), selection.id) : nullptr;
    ITargetPtr copy = entry ? entry->Clone() : nullptr;
    if (!copy) return;
    copy->SetName(name_.c_str());
    static_cast<void>(controller->SetLastTarget(copy));
    if (IsFavoritesLimitReached(*favorites.Get())) {
        QueueFavoritesFull();
        return;
    }
    StoreFavorite(*favorites.Get(), copy->Clone());
}

void CSaveSelectedTargetAsFavoriteCmd::Rename(ITargetStorage& favorites, int32_t selected) {
    ITargetPtr entry = EntryAt(favorites, selected);
    ITargetPtr copy = entry ? entry->Clone() : nullptr;
    if (!copy) return;
    copy->SetName(name_.c_str());
    const StoredNameMatch match = FindByName(favorites, name_);
    if (!match.sameName) {
        if (removeSourceEntry_) static_cast<void>(favorites.RemoveAt(static_cast<unsigned>(selected - 1)));
    } else if (overwrite_) {
        static_cast<void>(favorites.RemoveAt(static_cast<unsigned>(match.index)));
    } else {
        QueueQuestion(favorites::kNameExistsText, new CSaveSelectedTargetAsFavoriteCmd(name_, true, false));
        return;
    }
    if (CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) {
        static_cast<void>(controller->SetLastTarget(copy));
    }
    StoreFavorite(favorites, copy);
}

void CSelectStoredTargetCmd::Do() {
    RunCaught("CSelectStoredTargetCmd", [] {
        const StoredSelection selection = SelectedStoredEntry(false);
        CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
        ITargetStoragePtr storage = CurrentRouteEngine().TargetStorage(selection.kind);
        if (selection.id == 0 || !controller || !storage) return;
        ITargetPtr entry = EntryAt(*storage.Get(), selection.id);
        if (!entry) return;
        static_cast<void>(controller->SetCountryFederalState(entry->GetSearchResult(false)));
        static_cast<void>(controller->SetLastTarget(entry));
    });
    RemoveFromCommandHandler(this);
}

void CDeleteAllStoredTargetsCmd::Do() {
    RunCaught("CDeleteAllStoredTargetsCmd", [] {
        const StoredSelection selection = SelectedStoredEntry(true);
        if (ITargetStoragePtr storage = CurrentRouteEngine().TargetStorage(selection.kind)) {
            storage->Clear();
            static_cast<void>(storage->Save(false));
        }
    });
    RemoveFromCommandHandler(this);
}

void CDeleteSelectedStoredTargetCmd::Do() {
    RunCaught("CDeleteSelectedStoredTargetCmd", [] {
        const StoredSelection selection = SelectedStoredEntry(true);
        ITargetStoragePtr storage = CurrentRouteEngine().TargetStorage(selection.kind);
        ITargetPtr entry = storage ? EntryAt(*storage.Get(), selection.id) : nullptr;
        if (!entry) return;
        CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
        if (selection.kind == RouteEngine::kFavorites && controller) {
            ITargetPtr home = HomeTarget(*controller);
            if (home && SameResult(home->GetSearchResult(false), entry->GetSearchResult(false))) {
                static_cast<void>(controller->SetHomeTarget(ITargetPtr()));
                if (CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) static_cast<void>(store->Save());
            }
        }
        static_cast<void>(storage->RemoveAt(static_cast<unsigned>(selection.id - 1)));
        static_cast<void>(storage->Save(false));
    });
    RemoveFromCommandHandler(this);
}

void CDeleteStoredTargetCmd::Do() {
    RunCaught("CDeleteStoredTargetCmd", [this] {
        const StoredSelection selection = SelectedStoredEntry(false);
        ITargetStoragePtr storage = CurrentRouteEngine().TargetStorage(selection.kind);
        if (index_ <= 0 || !storage) return;
        static_cast<void>(storage->RemoveAt(static_cast<unsigned>(index_ - 1)));
        static_cast<void>(storage->Save(false));
    });
}
