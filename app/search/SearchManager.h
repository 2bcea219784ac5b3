#pragma once
// The process-wide registry of the dialogs' search requests: every request whose result ids
// may still be in use (by list id), the current one, and the search state that outlives a
// dialog (selected result, nearby centre and radius, target-list source, dialog mode).
// GUI thread, except ResetSearches, which runs on the thread that opens a map: every field
// is therefore read and written under the manager's lock.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/shell/IUpdateCommandRegistry.h"
#include "app/shell/UpdateServiceHandle.h"
#include "engine/routing/nearby/ISearchResult.h"
#include "engine/routing/plan/Forward.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/threads/RecursiveLock.h"
#include "app/search/Forward.h"
#include "search/results/Forward.h"

class MapFunctionality;

class SearchManager final : public IUpdateCommandRegistry {
public:
    static constexpr const wchar_t* kRadiusListPath = L"/Settings/NearbySearch/Radius";

    // Made on first use; null once DestroyInstance has run.
    static SearchManagerPtr GetInstance();
    // Drops the process's reference for good; the manager goes with its last holder.
    static void DestroyInstance();
    // Tests: lets GetInstance make a manager again.
    static void ResetForTesting();

    // Reads the radius list from the settings and takes the result proxy.
    SearchManager();
    virtual ~SearchManager();
    SearchManager(const SearchManager&) = delete;
    SearchManager& operator=(const SearchManager&) = delete;

    // Not owned: set at start-up, cleared (null) before the link goes.
    void SetLink(ISearchManagerLink* link);

    // Makes the request current and starts it. The previous current one is detached; it
    // stays registered when it found results (their ids stay valid), else it is dropped.
    void StartNewSearch(SearchRequestPtr request);
    SearchRequestPtr GetCurrentSearch();
    bool HasCurrentSearch();
    // Stops the request and drops it from the registered ones; true when it was there.
    bool RemoveCurrentSearch(SearchRequestPtr request);
    // Stops the request of the result id's list and releases its fillers; it stays
    // registered, so its results stay available. False when the list is not registered.
    bool RemoveSearch(int32_t resultId);

    // IUpdateCommandRegistry: removes the filler from every request that holds it; a
    // request left without fillers is dropped.
    bool UnregisterUpdateCommand(CGUICommand* command) override;

    quor::IntfPtr<ISearchResult> GetSelectedResult();
    // An interface holder cannot give back the result's handle: a selection made through it
    // has no handle (GetSelectedGeoResult is null) unless it is the object already held.
    void SetSelectedResult(const quor::IntfPtr<ISearchResult>& result);
    // The selection with its handle, for the searches made below it.
    void SetSelectedResult(const GeoResultPtr& result);
    GeoResultPtr GetSelectedGeoResult();
    int32_t GetSelectedResultId();
    void SetSelectedResultId(int32_t id);

    void SetSearchDialogMode(int32_t mode);
    // The stored mode while the address database offers the feature, else 0.
    int32_t GetSearchDialogMode();

    void SetUseSearchCentre(int32_t use);
    int32_t GetUseSearchCentre();
    void SetSearchCentre(GeoPoint centre);
    GeoPoint GetSearchCentre();

    // The along-route searches' segments: boundary i ends segment i (distances along the
    // route ahead); the index is the segment being searched. Until boundaries are set the
    // route ahead is one segment.
    static constexpr uint32_t kWholeRouteBoundary = 0xFFFFFFFFu;
    int32_t GetSegmentIndex();
    void SetSegmentIndex(int32_t index);
    std::vector<uint32_t> GetSegmentBoundaries();
    void SetSegmentBoundaries(std::vector<uint32_t> boundaries);

    std::vector<int32_t> GetRadiusList();
    // False (index unchanged) when index is not below the list's length.
    bool SetRadiusIndex(unsigned index);
    int32_t GetRadiusIndex();

    void SetTargetListKind(int32_t kind);
    int32_t GetTargetListKind();
    // 0: the controller's stored targets; 1 and 2: the overmap's routes, or a route storage
    // over path when one is given. Other modes change nothing.
    void SelectTargetListSource(int32_t mode, const std::wstring& path);
    IRouteStoragePtr GetTargetListSource();
    int32_t GetTargetListMode();

    // Puts a delegate calling ResetSearches on the list of newly opened maps; false for a
    // null manager or map functionality.
    static bool RegisterForMapChanges(const SearchManagerPtr& manager, MapFunctionality* maps);
    static void UnregisterFromMapChanges(const SearchManagerPtr& manager, MapFunctionality* maps);
    // A new map: result ids and requests of the old one are void.
    void ResetSearches();

private:
    // The registered requests, taken under the lock, so that calls into them can reach the
    // manager again without invalidating a walk.
    std::vector<std::pair<int32_t, SearchRequestPtr>> Snapshot();
    // Erases the entry of id when it still holds request.
    void EraseEntry(int32_t id, const SearchRequestPtr& request);
    // Called without the lock.
    static void ReleaseFillers(const SearchRequestPtr& request);

    RecursiveLock lock_;
    SearchRequestPtr currentSearch_;
    std::map<int32_t, SearchRequestPtr> activeSearches_;
    GeoResultProxyPtr resultProxy_;
    ISearchManagerLink* link_ = nullptr;
    int32_t targetListMode_ = 0;
    int32_t searchDialogMode_ = 0;
    quor::IntfPtr<ISearchResult> selectedResult_;
    GeoResultPtr selectedHandle_;
    int32_t selectedResultId_ = 0;
    int32_t useSearchCentre_ = 0;
    GeoPoint searchCentre_;
    std::vector<int32_t> radiusList_;
    int32_t radiusIndex_ = 0;
    int32_t segmentIndex_ = 0;
    std::vector<uint32_t> segmentBoundaries_{kWholeRouteBoundary};
    int32_t targetListKind_ = 1;
    IRouteStoragePtr targetListSource_;
};

// The filler-update registry's handle on the search manager.
using SearchManagerServiceHandle = CountedServiceHandle<SearchManager>;
