/*
 * Checks how SearchManager keeps, drops and releases search requests, and the selection, radius,
 * dialog and target-list state it holds beside them. Requests are filed by their id, and a result
 * id leads back to its request through the list id in its upper bits. The fakes log the calls they
 * get, so many tests compare the exact order of stop, detach, start and release. Releasing fillers
 * reaches the filler registry, which calls back into the manager; the threaded tests therefore
 * check that the manager makes its outside calls without holding its lock.
 */
#include "app/search/SearchManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchResultIntfPtr.h"
#include "tests/app/search/SearchGuiFakes.h"

namespace searchguitest {
namespace {

// Packs a result id as the proxy does: list 2 with sequence 7 gives (2 << kListShift) | 7. The
// sequence must stay below the shift, or it would change the list id.
constexpr int32_t ResultIdOf(uint32_t listId, uint32_t sequence) {
    return static_cast<int32_t>((listId << GeoResultProxy::kListShift) | sequence);
}

class SearchManagerTest : public SearchGuiTest {};

TEST_F(SearchManagerTest, ANewSearchDropsAnEmptyPredecessorAndKeepsOneWithResults) {
    Request empty = MakeRequest(log, 1, 0);
    auto* filler = new IdleFiller();
    // Put straight into the fake, so no "1 add" shows up in the log; the registry entry is made
    // separately below.
    empty.fake->fillers.push_back(filler);
    RegisterFiller(filler);
    manager->StartNewSearch(empty.ptr);
    manager->SetSelectedResultId(ResultIdOf(1, 3));
    EXPECT_EQ(log, (Log{"1 start"}));

    Request found = MakeRequest(log, 2, 4);
    log.clear();
    manager->StartNewSearch(found.ptr);
    // The old search is detached before the new one starts, and its fillers are released last.
    EXPECT_EQ(log, (Log{"1 detach", "2 start", "1 release"}));
    EXPECT_EQ(manager->GetCurrentSearch(), found.ptr);
    EXPECT_EQ(manager->GetSelectedResultId(), 0);
    EXPECT_TRUE(empty.fake->fillers.empty());
    // Releasing the old request's fillers also took them out of the registry.
    EXPECT_EQ(CFillerUpdateRegistry::GetInstance()->GetCount(), 0u);
    // Dropped: its list id no longer resolves.
    EXPECT_FALSE(manager->RemoveSearch(ResultIdOf(1, 1)));
    EXPECT_EQ(empty.ptr.UseCount(), 1);

    Request next = MakeRequest(log, 3, 0);
    log.clear();
    manager->StartNewSearch(next.ptr);
    // Request 2 has four results, so it is detached but not released.
    EXPECT_EQ(log, (Log{"2 detach", "3 start"}));
    EXPECT_EQ(found.ptr.UseCount(), 2);  // still held by the manager
    // Sequence 7 was never handed out; list id 2 alone finds the request, and the newer current
    // search is untouched.
    EXPECT_TRUE(manager->RemoveSearch(ResultIdOf(2, 7)));
    EXPECT_EQ(manager->GetCurrentSearch(), next.ptr);
}

// The request is its own empty predecessor here. Dropping it by the usual rule would release the
// search that was just started, so the log must show no release.
TEST_F(SearchManagerTest, StartingTheEmptyCurrentSearchAgainKeepsIt) {
    Request current = MakeRequest(log, 1, 0);
    manager->StartNewSearch(current.ptr);
    log.clear();
    manager->StartNewSearch(current.ptr);
    EXPECT_EQ(log, (Log{"1 detach", "1 start"}));
    EXPECT_EQ(manager->GetCurrentSearch(), current.ptr);
    EXPECT_TRUE(manager->RemoveSearch(ResultIdOf(1, 1)));
}

TEST_F(SearchManagerTest, RemoveSearchStopsTheRequestButKeepsItsEntry) {
    Request first = MakeRequest(log, 1, 2);
    manager->StartNewSearch(first.ptr);
    log.clear();

    // Only list 1 is filed, so lists 0, 15 and 2 must miss, as must the bare values 0 and -1.
    for (int32_t unknown : {ResultIdOf(0, 5), ResultIdOf(15, 1), ResultIdOf(2, 1), 0, -1}) {
        EXPECT_FALSE(manager->RemoveSearch(unknown)) << unknown;
    }
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(manager->GetCurrentSearch(), first.ptr);

    EXPECT_TRUE(manager->RemoveSearch(ResultIdOf(1, 9)));
    EXPECT_EQ(log, (Log{"1 stop", "1 release"}));
    EXPECT_FALSE(manager->HasCurrentSearch());
    // The entry stays for the results' sake: a second removal still finds it.
    log.clear();
    EXPECT_TRUE(manager->RemoveSearch(ResultIdOf(1, 9)));
    // The request is no longer current or running, so it is not stopped a second time.
    EXPECT_EQ(log, (Log{"1 release"}));
}

TEST_F(SearchManagerTest, UnregisteringAFillerDropsRequestsLeftWithoutFillers) {
    EXPECT_FALSE(manager->UnregisterUpdateCommand(nullptr));
    Request kept = MakeRequest(log, 1, 3);
    Request current = MakeRequest(log, 2, 0);
    auto* shared = new IdleFiller();
    auto* other = new IdleFiller();
    kept.fake->fillers = {shared, other};
    current.fake->fillers = {shared};
    // Its three results keep this request filed when the next search replaces it.
    manager->StartNewSearch(kept.ptr);
    manager->StartNewSearch(current.ptr);
    ASSERT_EQ(manager->GetCurrentSearch(), current.ptr);

    // The shared filler leaves both requests. The first still has another filler and stays; the
    // second has none left, so it is stopped and dropped.
    EXPECT_TRUE(manager->UnregisterUpdateCommand(shared));
    EXPECT_EQ(kept.fake->fillers, (std::vector<CBaseFillerCmd*>{other}));
    EXPECT_TRUE(current.fake->fillers.empty());
    EXPECT_FALSE(current.fake->running);
    EXPECT_FALSE(manager->HasCurrentSearch());
    EXPECT_EQ(current.ptr.UseCount(), 1);
    EXPECT_TRUE(manager->RemoveSearch(ResultIdOf(1, 1)));
    EXPECT_FALSE(manager->RemoveSearch(ResultIdOf(2, 1)));
    EXPECT_FALSE(manager->UnregisterUpdateCommand(shared));
}

TEST_F(SearchManagerTest, TheRegistryTakesAFillerOffTheManagerThroughItsHandle) {
    Request current = MakeRequest(log, 1, 1);
    auto* filler = new IdleFiller();
    current.fake->fillers = {filler};
    manager->StartNewSearch(current.ptr);
    RegisterFiller(filler);
    EXPECT_TRUE(CFillerUpdateRegistry::GetInstance()->Unregister(filler));
    EXPECT_TRUE(current.fake->fillers.empty());
    // One result does not save the search once its last filler is gone.
    EXPECT_FALSE(manager->HasCurrentSearch());
}

TEST_F(SearchManagerTest, RadiusListComesFromTheSettingsAndBoundsTheIndex) {
    EXPECT_EQ(manager->GetRadiusList(), (std::vector<int32_t>{500, 2000, 10000}));
    EXPECT_TRUE(manager->SetRadiusIndex(2));
    EXPECT_EQ(manager->GetRadiusIndex(), 2);
    EXPECT_FALSE(manager->SetRadiusIndex(3));
    // As a signed number ~0u is -1, which an upper-bound check alone would let through; the index
    // has to be compared unsigned.
    EXPECT_FALSE(manager->SetRadiusIndex(~0u));
    EXPECT_EQ(manager->GetRadiusIndex(), 2);
}

TEST_F(SearchManagerTest, WithoutSettingsTheRadiusListIsEmpty) {
    manager = nullptr;
    SearchManager::ResetForTesting();
    SettingsStore::ResetInstanceForTesting();
    SettingsStore::DestroyInstance();
    // Created after the settings store is gone, so no radii read earlier can linger in it.
    manager = SearchManager::GetInstance();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->GetRadiusList().empty());
    // With an empty list even index 0 is out of range.
    EXPECT_FALSE(manager->SetRadiusIndex(0));
}

TEST_F(SearchManagerTest, DialogModeNeedsTheDatabaseFeature) {
    manager->SetSearchDialogMode(1);
    EXPECT_EQ(manager->GetSearchDialogMode(), 1);
    // The mode is not set again: the feature byte is asked for on reading, so a change in the
    // database shows at once.
    link.byte5 = 0;
    EXPECT_EQ(manager->GetSearchDialogMode(), 0);
    // A non-zero byte, so the 0 below can only come from the missing database info.
    link.byte5 = 7;
    link.hasFacade = false;
    EXPECT_EQ(manager->GetSearchDialogMode(), 0);
    manager->SetLink(nullptr);
    EXPECT_EQ(manager->GetSearchDialogMode(), 0);
}

TEST_F(SearchManagerTest, TheLinkIsAskedWithoutTheManagersLock) {
    // The thread that opens a map resets the searches while the link may be reaching into
    // the core; it must not wait for a GUI-thread call into the link.
    std::mutex mutex;
    std::condition_variable changed;
    bool reset = false;
    bool resetWhileAsked = false;
    std::thread opener;
    // Runs inside the manager's call to the link. The second thread needs the manager's lock for
    // its reset; if the caller held it, the wait would run out after five seconds and
    // resetWhileAsked would stay false. The hook may run only once, since assigning to a thread
    // that is still joinable ends the program.
    link.onDatabaseInfo = [&] {
        opener = std::thread([&] {
            manager->ResetSearches();
            std::lock_guard guard(mutex);
            reset = true;
            changed.notify_all();
        });
        std::unique_lock lock(mutex);
        // The predicate covers a reset that finishes before the wait begins, when the notification
        // would otherwise be missed.
        resetWhileAsked = changed.wait_for(lock, std::chrono::seconds(5), [&] { return reset; });
    };
    manager->SetSearchDialogMode(1);
    EXPECT_EQ(manager->GetSearchDialogMode(), 1);
    // Joined only after the manager's call has returned: joining inside the hook would hang if the
    // lock were held.
    opener.join();
    EXPECT_TRUE(resetWhileAsked);
}

TEST_F(SearchManagerTest, FillersAreReleasedWithoutTheManagersLock) {
    // Releasing fillers takes the registry's lock, and the registry calls the manager under
    // it: holding the manager's lock here would make the two wait for each other.
    struct Case {
        const char* name;
        int results;
        std::function<void(SearchManager&, Request&)> release;
    };
    // The result counts steer the path: a predecessor is released on a new start only with 0
    // results, while removal by id also releases one that has 2.
    const Case cases[] = {
        {"an empty predecessor dropped", 0,
         [this](SearchManager& m, Request&) { m.StartNewSearch(MakeRequest(log, 9, 1).ptr); }},
        {"the current search removed", 0, [](SearchManager& m, Request& r) { m.RemoveCurrentSearch(r.ptr); }},
        {"a search removed by result id", 2,
         [](SearchManager& m, Request&) { m.RemoveSearch(ResultIdOf(1, 1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Request request = MakeRequest(log, 1, c.results);
        auto* filler = new IdleFiller();
        request.fake->fillers = {filler};
        RegisterFiller(filler);
        manager->StartNewSearch(request.ptr);
        // Outside the hook: with the lock held, the other thread gets it only once we are out.
        std::future<bool> other;
        bool lockFree = false;
        // Called by the fake while its fillers are being released. HasCurrentSearch on another
        // thread stands for any caller that needs the lock; if it does not answer in time, the
        // manager was still holding it.
        request.fake->onRelease = [&] {
            other = std::async(std::launch::async, [&] { return manager->HasCurrentSearch(); });
            lockFree = other.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        };
        c.release(*manager, request);
        // The hook refers to locals of this loop round, so a later release must not be able to
        // call it.
        request.fake->onRelease = nullptr;
        EXPECT_TRUE(lockFree);
        // The future is valid only if the hook ran.
        if (other.valid()) other.wait();
        EXPECT_EQ(CFillerUpdateRegistry::GetInstance()->GetCount(), 0u);
        // Clears what this case left, such as request 9, before the next case files id 1 again.
        manager->ResetSearches();
    }
}

TEST_F(SearchManagerTest, TargetListModesPickTheirSources) {
    struct Case {
        int32_t mode;
        std::wstring path;
        std::wstring source;
        int32_t storedMode;
    };
    // Mode 0 takes the stored targets whatever the path. Modes 1 and 2 take the overmap for an
    // empty path and a route storage otherwise, so mode 1 with \Card\Tours.sfs answers "route
    // \Card\Tours.sfs".
    const Case cases[] = {
        {0, L"", L"stored", 0},
        {0, L"\\Card\\Routes", L"stored", 0},
        {1, L"", L"overmap", 1},
        {2, L"", L"overmap", 2},
        {1, L"\\Card\\Tours.sfs", L"route \\Card\\Tours.sfs", 1},
        {2, L"\\Card\\Tours", L"route \\Card\\Tours", 2},
    };
    for (const Case& c : cases) {
        manager->SelectTargetListSource(c.mode, c.path);
        EXPECT_EQ(SourceName(manager->GetTargetListSource()), c.source) << c.mode;
        EXPECT_EQ(manager->GetTargetListMode(), c.storedMode);
        // Any other mode, and no link, change nothing.
        manager->SelectTargetListSource(5, L"");
        manager->SelectTargetListSource(-1, L"x");
        // Mode 0 is valid, but without a link there is nobody to supply a source. If the mode
        // changed anyway, the case with mode 1 would read back 0.
        manager->SetLink(nullptr);
        manager->SelectTargetListSource(0, L"");
        manager->SetLink(&link);
        EXPECT_EQ(SourceName(manager->GetTargetListSource()), c.source);
        EXPECT_EQ(manager->GetTargetListMode(), c.storedMode);
    }
}

TEST_F(SearchManagerTest, PlainStateStartsAsDocumented) {
    EXPECT_FALSE(manager->GetSelectedResult());
    EXPECT_EQ(manager->GetTargetListKind(), 1);
    EXPECT_EQ(manager->GetUseSearchCentre(), 0);
    EXPECT_EQ(manager->GetSearchCentre(), GeoPoint{});
    // The new values all differ from the defaults checked above, so a setter without effect would
    // show.
    manager->SetSearchCentre({8.5f, 47.25f});
    manager->SetUseSearchCentre(1);
    manager->SetTargetListKind(0);
    EXPECT_EQ(manager->GetSearchCentre(), (GeoPoint{8.5f, 47.25f}));
    EXPECT_EQ(manager->GetUseSearchCentre(), 1);
    EXPECT_EQ(manager->GetTargetListKind(), 0);
}

TEST_F(SearchManagerTest, TheSelectionKeepsItsHandleWhenSetWithIt) {
    const GeoResultPtr place(new GeoResult(6));
    manager->SetSelectedResult(place);
    EXPECT_EQ(manager->GetSelectedGeoResult(), place);
    // The cast gives the address of the interface part, which is what the manager's holder points
    // to.
    EXPECT_EQ(manager->GetSelectedResult().Get(), static_cast<ISearchResult*>(place.Get()));
    // The same object through an interface holder keeps the handle; another drops it.
    quor::IntfPtr<ISearchResult> held;
    MakeSearchResultIntfPtr(held, place);
    manager->SetSelectedResult(held);
    EXPECT_EQ(manager->GetSelectedGeoResult(), place);
    // A different object: the interface selection stays set, but the old handle would name the
    // wrong place and has to go.
    MakeSearchResultIntfPtr(held, GeoResultPtr(new GeoResult(5)));
    manager->SetSelectedResult(held);
    EXPECT_FALSE(manager->GetSelectedGeoResult());
    EXPECT_TRUE(manager->GetSelectedResult());
    // Sets both forms of the selection again, so that the reset has both to clear.
    manager->SetSelectedResult(place);
    manager->ResetSearches();
    EXPECT_FALSE(manager->GetSelectedGeoResult());
    EXPECT_FALSE(manager->GetSelectedResult());
}

TEST_F(SearchManagerTest, TheRouteAheadIsOneSegmentUntilBoundariesAreSet) {
    EXPECT_EQ(manager->GetSegmentIndex(), 0);
    // The default is one boundary, not an empty list, so segment index 0 has an entry from the
    // start.
    EXPECT_EQ(manager->GetSegmentBoundaries(), std::vector<uint32_t>{SearchManager::kWholeRouteBoundary});
    manager->SetSegmentBoundaries({1000, 5000, 20000});
    manager->SetSegmentIndex(2);
    EXPECT_EQ(manager->GetSegmentBoundaries(), (std::vector<uint32_t>{1000, 5000, 20000}));
    EXPECT_EQ(manager->GetSegmentIndex(), 2);
}

TEST_F(SearchManagerTest, InstanceIsGoneForGoodAfterDestroy) {
    SearchManager* first = manager.Get();
    EXPECT_EQ(SearchManager::GetInstance().Get(), first);
    SearchManager::DestroyInstance();
    // Asking again does not create a new manager; in these tests that takes ResetForTesting.
    EXPECT_FALSE(SearchManager::GetInstance());
    EXPECT_EQ(manager.Get(), first);  // alive while held
}

TEST_F(SearchManagerTest, DestroyingTheManagerStopsAndReleasesEveryRequest) {
    Request kept = MakeRequest(log, 1, 2);
    Request current = MakeRequest(log, 2, 1);
    manager->StartNewSearch(kept.ptr);
    manager->StartNewSearch(current.ptr);
    log.clear();
    // Gives up the fixture's reference, so that destroying the instance really ends the manager.
    manager = nullptr;
    SearchManager::DestroyInstance();
    // The replaced request is stopped as well as the current one, each before its fillers are
    // released.
    EXPECT_EQ(log, (Log{"1 stop", "1 release", "2 stop", "2 release"}));
    EXPECT_EQ(kept.ptr.UseCount(), 1);
    EXPECT_EQ(current.ptr.UseCount(), 1);
}

TEST_F(SearchManagerTest, RequestsThatFailEveryCallChangeNothingBadly) {
    Request broken = MakeRequest(log, 4, 0);
    // From here on the fake reports -1 as its id and result count, and its start fails.
    broken.fake->failAll = true;
    manager->StartNewSearch(broken.ptr);
    manager->StartNewSearch(nullptr);
    // Neither the failed start nor the null request takes the current search away.
    EXPECT_EQ(manager->GetCurrentSearch(), broken.ptr);
    auto* filler = new IdleFiller();
    EXPECT_FALSE(manager->UnregisterUpdateCommand(filler));
    // The lookup by its real id 4 misses, because the manager could only read -1.
    EXPECT_FALSE(manager->RemoveSearch(ResultIdOf(4, 1)));
    EXPECT_FALSE(manager->RemoveCurrentSearch(nullptr));
    // Its id reads -1, under which the manager filed it.
    EXPECT_TRUE(manager->RemoveCurrentSearch(broken.ptr));
    EXPECT_FALSE(manager->HasCurrentSearch());
}

// A map functionality that only carries its listener lists.
class ListOnlyMaps final : public MapFunctionality {
public:
    ListOnlyMaps() : MapFunctionality(nullptr, 64, L"\\RariDid.ini", L"") {}
};

TEST_F(SearchManagerTest, AnOpenedMapVoidsSearchesAndSelection) {
    uint32_t listId = 0;
    ASSERT_TRUE(GeoResultProxy::GetInstance()->CreateList(listId));
    uint32_t resultId = 0;
    ASSERT_TRUE(GeoResultProxy::GetInstance()->AddResult(listId, GeoResultPtr(new GeoResult()), resultId));

    // Uses the proxy's list id as the request id, so the result id made above leads to this
    // request.
    Request kept = MakeRequest(log, static_cast<int>(listId), 2);
    Request current = MakeRequest(log, 2, 1);
    manager->StartNewSearch(kept.ptr);
    manager->StartNewSearch(current.ptr);
    // Set after both starts, because starting a search resets the selected id to 0.
    manager->SetSelectedResultId(static_cast<int32_t>(resultId));
    quor::IntfPtr<ISearchResult> selected;
    GeoResultPtr result;
    ASSERT_TRUE(GeoResultProxy::GetInstance()->GetResult(resultId, result));
    MakeSearchResultIntfPtr(selected, result);
    manager->SetSelectedResult(selected);
    ASSERT_TRUE(manager->GetSelectedResult());

    ListOnlyMaps maps;
    EXPECT_FALSE(SearchManager::RegisterForMapChanges(nullptr, &maps));
    EXPECT_FALSE(SearchManager::RegisterForMapChanges(manager, nullptr));
    ASSERT_TRUE(SearchManager::RegisterForMapChanges(manager, &maps));

    // Another thread keeps reading the selection while the map opens.
    std::atomic<bool> done{false};
    // The values read are thrown away; the thread is there to compete for the manager's state
    // during the reset.
    std::thread reader([&] {
        while (!done.load()) {
            (void)manager->GetSelectedResultId();
            (void)manager->GetSelectedResult();
            (void)manager->GetCurrentSearch();
        }
    });
    maps.GetMapChangedListeners().Notify(L"\\Card\\Maps\\Europe.map");
    done = true;
    // Joined before the checks, so that the reader holds no references when they are counted.
    reader.join();

    EXPECT_FALSE(manager->GetCurrentSearch());
    EXPECT_EQ(manager->GetSelectedResultId(), 0);
    EXPECT_FALSE(manager->GetSelectedResult());
    EXPECT_FALSE(manager->RemoveSearch(static_cast<int32_t>(resultId)));
    // Two results would normally keep this request filed, but an opened map drops it all the same.
    EXPECT_EQ(kept.ptr.UseCount(), 1);
    GeoResultPtr out;
    // The same lookup succeeded before the map opened, so the proxy's lists were cleared too.
    EXPECT_FALSE(GeoResultProxy::GetInstance()->GetResult(resultId, out));

    // The map functionality is a local that ends before the fixture's manager, so the listener is
    // taken off while both exist.
    SearchManager::UnregisterFromMapChanges(manager, &maps);
    EXPECT_EQ(maps.GetMapChangedListeners().Count(), 0u);
}

}  // namespace
}  // namespace searchguitest
