/*
 * Keeps the shared search state: requests in service by list id, the current one, the selected
 * result and the dialogs' settings. A request enters through StartNewSearch and leaves the map
 * when it is replaced without results, removed, loses its last filler or a map change resets
 * everything. Threads share this state under lock_, which is recursive so that a method holding it
 * can call another that takes it. ReleaseFillers and calls on the link run with lock_ free, so the
 * map may change meanwhile and entries are checked again before they are erased.
 */
#include "app/search/SearchManager.h"

#include <mutex>
#include <utility>

#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/routing/nearby/SearchDatabaseInfo.h"
#include "app/shell/CBaseFillerCmd.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchResultIntfPtr.h"
#include "foundation/components/FunctionListenerDelegate.h"
#include "foundation/errors/DebugTrace.h"
#include "foundation/settings/SettingsStore.h"
#include "app/search/ISearchManagerLink.h"
#include "app/search/ISearchRequest.h"
#include "search/results/GeoResultProxy.h"

namespace {

// The three statics live inside functions so that each is built on first use, whatever the order
// of start-up. This mutex guards the slot and the flag, not the manager's own state.
std::mutex& InstanceMutex() {
    static std::mutex mutex;
    return mutex;
}
SearchManagerPtr& InstanceSlot() {
    static SearchManagerPtr instance;
    return instance;
}
// Tells an empty slot that was never filled from one emptied at shut-down; only the first may be
// filled by GetInstance.
bool& ShutDown() {
    static bool shutDown = false;
    return shutDown;
}

}  // namespace

SearchManagerPtr SearchManager::GetInstance() {
    std::lock_guard guard(InstanceMutex());
    // Returns null after DestroyInstance, so callers must check. The constructor runs with this
    // non-recursive mutex held, so nothing it calls may come back to GetInstance.
    if (!InstanceSlot() && !ShutDown()) InstanceSlot() = SearchManagerPtr(new SearchManager());
    return InstanceSlot();
}

void SearchManager::DestroyInstance() {
    // Declared outside the guarded block so that the manager, if this was its last reference, is
    // destroyed after the mutex is free. Its destructor calls into requests and fillers, and one
    // that asked for GetInstance under the mutex would deadlock.
    SearchManagerPtr last;
    {
        std::lock_guard guard(InstanceMutex());
        ShutDown() = true;
        last = std::move(InstanceSlot());
    }
}

void SearchManager::ResetForTesting() {
    SearchManagerPtr last;
    {
        std::lock_guard guard(InstanceMutex());
        // With the flag cleared, the next GetInstance builds a new manager.
        ShutDown() = false;
        last = std::move(InstanceSlot());
    }
}

SearchManager::SearchManager() : resultProxy_(GeoResultProxy::GetInstance()) {
    if (CountedPtr<SettingsStore> settings = SettingsStore::GetInstance()) {
        XmlIntList radii;
        // Replaced only when the setting could be read; otherwise the list keeps its initial
        // value.
        if (settings->GetIntList(SettingsStore::kApplicationSettings, kRadiusListPath, radii)) radiusList_ = radii;
    }
}

SearchManager::~SearchManager() {
    // Walks a copy without lock_, since removing the fillers takes the registry's lock, which
    // comes first.
    for (auto& [id, request] : Snapshot()) {
        if (request->IsRunning()) request->Stop();
        request->RemoveAllFillers();
    }
    RecursiveLockGuard guard(lock_);
    targetListSource_ = nullptr;
    selectedResult_ = nullptr;
    selectedHandle_ = nullptr;
    resultProxy_ = nullptr;
    activeSearches_.clear();
    currentSearch_ = nullptr;
}

void SearchManager::SetLink(ISearchManagerLink* link) {
    RecursiveLockGuard guard(lock_);
    link_ = link;
}

// The copy holds a reference to each request, so callers can erase map entries while they walk it
// and no request dies under them.
std::vector<std::pair<int32_t, SearchRequestPtr>> SearchManager::Snapshot() {
    RecursiveLockGuard guard(lock_);
    return {activeSearches_.begin(), activeSearches_.end()};
}

// The caller holds lock_. The request is compared as well as the id: if list id 3 went to a new
// request while the lock was free, the new entry stays.
void SearchManager::EraseEntry(int32_t id, const SearchRequestPtr& request) {
    auto found = activeSearches_.find(id);
    if (found != activeSearches_.end() && found->second == request) activeSearches_.erase(found);
}

void SearchManager::StartNewSearch(SearchRequestPtr request) {
    if (!request) return;
    SearchRequestPtr dropped;
    int32_t previousId = 0;
    {
        RecursiveLockGuard guard(lock_);
        SearchRequestPtr previous = currentSearch_;
        // A previous search with 12 results, say, is detached and no longer current but stays in
        // the map with its fillers; one with none is dropped below, after the new search has
        // started.
        const bool dropPrevious = previous && previous->GetResultCount() == 0;
        if (previous) {
            previousId = previous->GetId();
            previous->Detach();
        }
        activeSearches_.emplace(request->GetId(), request);
        currentSearch_ = request;
        selectedResultId_ = 0;
        request->Start();
        // Starting the request that is already current must not drop it.
        if (dropPrevious && previous != request) {
            auto found = activeSearches_.find(previousId);
            if (found != activeSearches_.end()) dropped = found->second;
        }
    }
    if (!dropped) return;
    ReleaseFillers(dropped);
    RecursiveLockGuard guard(lock_);
    // The lock is taken again and the entry checked, because releasing the fillers can call back
    // into UnregisterUpdateCommand, which may have erased it already.
    EraseEntry(previousId, dropped);
}

void SearchManager::ReleaseFillers(const SearchRequestPtr& request) {
    // Never under our lock: releasing unregisters the fillers, and the registry holds its
    // lock while it calls back into UnregisterUpdateCommand, so its lock comes before ours.
    request->RemoveAllFillers();
}

SearchRequestPtr SearchManager::GetCurrentSearch() {
    RecursiveLockGuard guard(lock_);
    return currentSearch_;
}

bool SearchManager::HasCurrentSearch() {
    RecursiveLockGuard guard(lock_);
    return static_cast<bool>(currentSearch_);
}

bool SearchManager::RemoveCurrentSearch(SearchRequestPtr request) {
    if (!request) return false;
    const int32_t id = request->GetId();
    bool erased = false;
    {
        RecursiveLockGuard guard(lock_);
        // Stopping and detaching happen even for a request that is not in the map. The false
        // returned then means only that there was no entry to remove.
        if (request->IsRunning()) request->Stop();
        request->Detach();
        auto found = activeSearches_.find(id);
        erased = found != activeSearches_.end() && found->second == request;
        // Another request may be current by now, and that one is left alone.
        if (currentSearch_ == request) currentSearch_ = nullptr;
    }
    if (!erased) return false;
    ReleaseFillers(request);
    RecursiveLockGuard guard(lock_);
    EraseEntry(id, request);
    return true;
}

bool SearchManager::RemoveSearch(int32_t resultId) {
    DebugTrace(L"Trying to remove Search\n");
    SearchRequestPtr request;
    size_t active = 0;
    {
        RecursiveLockGuard guard(lock_);
        // The list id sits in the top bits, so the id of any result in a list finds its search. An
        // id with the highest bit set is negative as int32_t, hence the cast to unsigned.
        const auto listId = static_cast<int32_t>(GeoResultProxy::ListIdOf(static_cast<uint32_t>(resultId)));
        auto found = activeSearches_.find(listId);
        if (found == activeSearches_.end()) return false;
        request = found->second;
        if (request->IsRunning()) request->Stop();
        if (currentSearch_ == request) currentSearch_ = nullptr;
        // Taken before the fillers are released, so the number traced below still includes this
        // search.
        active = activeSearches_.size();
    }
    ReleaseFillers(request);
    DebugTrace(L"Removed Search. Number of active searches: %i\n", static_cast<int>(active));
    return true;
}

bool SearchManager::UnregisterUpdateCommand(CGUICommand* command) {
    // Null and commands that are not fillers end here with false.
    auto* filler = dynamic_cast<CBaseFillerCmd*>(command);
    if (filler == nullptr) return false;
    RecursiveLockGuard guard(lock_);
    bool found = false;
    // The loop goes on after a match because one filler may be attached to several requests. It
    // walks a copy, so EraseEntry below cannot invalidate it.
    for (auto& [id, request] : Snapshot()) {
        if (!request->HasFiller(filler)) continue;
        found = true;
        if (request->IsRunning()) request->Stop();
        request->RemoveFiller(filler);
        // Null asks for any filler at all. When the last one has gone the request leaves the map;
        // with others attached it stays there, stopped.
        if (!request->HasFiller(nullptr)) {
            if (currentSearch_ == request) currentSearch_ = nullptr;
            EraseEntry(id, request);
        }
    }
    return found;
}

quor::IntfPtr<ISearchResult> SearchManager::GetSelectedResult() {
    RecursiveLockGuard guard(lock_);
    return selectedResult_;
}

void SearchManager::SetSelectedResult(const quor::IntfPtr<ISearchResult>& result) {
    RecursiveLockGuard guard(lock_);
    selectedResult_ = result;
    // The handle survives only if it refers to the very object now selected, so
    // GetSelectedGeoResult never returns a different result from GetSelectedResult.
    if (!result || static_cast<ISearchResult*>(selectedHandle_.Get()) != result.Get()) selectedHandle_ = nullptr;
}

void SearchManager::SetSelectedResult(const GeoResultPtr& result) {
    quor::IntfPtr<ISearchResult> held;
    MakeSearchResultIntfPtr(held, result);
    RecursiveLockGuard guard(lock_);
    selectedResult_ = std::move(held);
    // Both forms of the selection are set under one lock; if no interface came out of the
    // conversion, the handle is cleared too.
    selectedHandle_ = selectedResult_ ? result : nullptr;
}

GeoResultPtr SearchManager::GetSelectedGeoResult() {
    RecursiveLockGuard guard(lock_);
    return selectedHandle_;
}

int32_t SearchManager::GetSelectedResultId() {
    RecursiveLockGuard guard(lock_);
    return selectedResultId_;
}

void SearchManager::SetSelectedResultId(int32_t id) {
    RecursiveLockGuard guard(lock_);
    selectedResultId_ = id;
}

void SearchManager::SetSearchDialogMode(int32_t mode) {
    RecursiveLockGuard guard(lock_);
    searchDialogMode_ = mode;
}

int32_t SearchManager::GetSearchDialogMode() {
    ISearchManagerLink* link = nullptr;
    int32_t mode = 0;
    {
        RecursiveLockGuard guard(lock_);
        link = link_;
        mode = searchDialogMode_;
    }
    // The link reaches into the core: asked without our lock, which the thread opening a map
    // takes while it may hold the core's.
    if (link == nullptr) return 0;
    SearchDatabaseInfoPtr info = link->GetDatabaseInfo();
    // The stored mode is masked, not changed: with mode 2 stored and feature byte 5 at zero this
    // returns 0, and 2 again once the byte is non-zero.
    return info && info->GetFeatureByte5() != 0 ? mode : 0;
}

void SearchManager::SetUseSearchCentre(int32_t use) {
    RecursiveLockGuard guard(lock_);
    useSearchCentre_ = use;
}

int32_t SearchManager::GetUseSearchCentre() {
    RecursiveLockGuard guard(lock_);
    return useSearchCentre_;
}

void SearchManager::SetSearchCentre(GeoPoint centre) {
    RecursiveLockGuard guard(lock_);
    searchCentre_ = centre;
}

GeoPoint SearchManager::GetSearchCentre() {
    RecursiveLockGuard guard(lock_);
    return searchCentre_;
}

int32_t SearchManager::GetSegmentIndex() {
    RecursiveLockGuard guard(lock_);
    return segmentIndex_;
}

void SearchManager::SetSegmentIndex(int32_t index) {
    RecursiveLockGuard guard(lock_);
    segmentIndex_ = index;
}

std::vector<uint32_t> SearchManager::GetSegmentBoundaries() {
    RecursiveLockGuard guard(lock_);
    // Returns a copy, which the caller can use without the lock while another thread sets new
    // boundaries.
    return segmentBoundaries_;
}

void SearchManager::SetSegmentBoundaries(std::vector<uint32_t> boundaries) {
    RecursiveLockGuard guard(lock_);
    segmentBoundaries_ = std::move(boundaries);
}

std::vector<int32_t> SearchManager::GetRadiusList() {
    RecursiveLockGuard guard(lock_);
    return radiusList_;
}

bool SearchManager::SetRadiusIndex(unsigned index) {
    RecursiveLockGuard guard(lock_);
    // With three radii, 0 to 2 are accepted; 3 returns false and the old index stays. An empty
    // list refuses every index.
    if (index >= radiusList_.size()) return false;
    radiusIndex_ = static_cast<int32_t>(index);
    return true;
}

int32_t SearchManager::GetRadiusIndex() {
    RecursiveLockGuard guard(lock_);
    return radiusIndex_;
}

void SearchManager::SetTargetListKind(int32_t kind) {
    RecursiveLockGuard guard(lock_);
    targetListKind_ = kind;
}

int32_t SearchManager::GetTargetListKind() {
    RecursiveLockGuard guard(lock_);
    return targetListKind_;
}

void SearchManager::SelectTargetListSource(int32_t mode, const std::wstring& path) {
    // A mode outside 0 to 2 changes nothing, and neither does a missing link. Modes 1 and 2 choose
    // their source alike, by whether a path is given.
    if (mode < 0 || mode > 2) return;
    ISearchManagerLink* link = nullptr;
    {
        RecursiveLockGuard guard(lock_);
        link = link_;
    }
    if (link == nullptr) return;
    // Made without our lock, as in GetSearchDialogMode.
    IRouteStoragePtr source;
    if (mode == 0) {
        source = link->GetStoredTargetListSource();
    } else if (path.empty()) {
        source = link->GetOvermapTargetListSource();
    } else {
        source = link->CreateRouteStorage(path.c_str());
    }
    RecursiveLockGuard guard(lock_);
    // Mode and source change together under the lock. A null source is stored as well and replaces
    // the old one.
    targetListMode_ = mode;
    targetListSource_ = std::move(source);
}

IRouteStoragePtr SearchManager::GetTargetListSource() {
    RecursiveLockGuard guard(lock_);
    return targetListSource_;
}

int32_t SearchManager::GetTargetListMode() {
    RecursiveLockGuard guard(lock_);
    return targetListMode_;
}

bool SearchManager::RegisterForMapChanges(const SearchManagerPtr& manager, MapFunctionality* maps) {
    if (!manager || maps == nullptr) return false;
    // The delegate holds the manager, so a map opened during shut-down still finds it.
    auto delegate = MakeListenerDelegate<const wchar_t*>(
        manager.Get(), [manager](const wchar_t*) { manager->ResetSearches(); });
    // The captured reference keeps the manager alive until UnregisterFromMapChanges, even after
    // DestroyInstance has emptied the slot.
    return delegate != nullptr && maps->GetMapChangedListeners().Add(std::move(delegate));
}

void SearchManager::UnregisterFromMapChanges(const SearchManagerPtr& manager, MapFunctionality* maps) {
    if (!manager || maps == nullptr) return;
    // The key is built from the same pointer and argument type as at registration; with another
    // type it would not name this delegate.
    maps->GetMapChangedListeners().Remove(ListenerTargetKey<const wchar_t*>(manager.Get()));
}

void SearchManager::ResetSearches() {
    std::map<int32_t, SearchRequestPtr> released;
    SearchRequestPtr current;
    {
        // Selection, current search, map and collected results are emptied under one lock, so no
        // other thread can find a selected result whose list has already been cleared.
        RecursiveLockGuard guard(lock_);
        selectedResult_ = nullptr;
        selectedHandle_ = nullptr;
        selectedResultId_ = 0;
        current = std::move(currentSearch_);
        currentSearch_ = nullptr;
        released.swap(activeSearches_);
        if (resultProxy_) resultProxy_->ClearResults();
    }
    // The last references go outside the lock: a request's destructor may reach the
    // registry, whose lock is taken before ours elsewhere.
}
