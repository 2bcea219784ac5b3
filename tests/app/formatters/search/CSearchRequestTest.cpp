/*
 * Drives the base search request with a facade that raises started, result and finished events on
 * demand. Start attaches the request to the facade; results raised while it runs are stored in
 * GeoResultProxy under the request's own id and pushed as entries to the queues of its fillers,
 * which the tests empty with Drain. An entry with id 0 marks the end of a search. The tests cover
 * the order of these steps, the pauses between batches, the replay for late fillers and the
 * clean-up when a request stops or is deleted.
 */
#include <gtest/gtest.h>

#include "app/formatters/search/CSearchRequest.h"
#include "app/formatters/search/MatchRecord.h"
#include "foundation/strings/CGUIString.h"
#include "app/search/SearchManager.h"
#include "search/results/GeoResultProxy.h"
#include "tests/support/formatters/SearchRequestKit.h"
#include "tests/support/formatters/SearchResultTree.h"

namespace {

using testsupport::MakeResult;

// The base with its pauses counted.
class CountingRequest : public CSearchRequest {
public:
    explicit CountingRequest(uint32_t batchSize = 0) : CSearchRequest(CGUIString("abc"), batchSize) {}
    // The base calls its own virtual Pause when a batch is full, so the counter sees those pauses
    // as well as the ones a test asks for.
    bool Pause() override {
        ++pauses;
        return CSearchRequest::Pause();
    }
    int pauses = 0;
};

std::vector<GeoResultPtr> Places(int count) {
    std::vector<GeoResultPtr> results;
    for (int i = 0; i < count; ++i) results.push_back(MakeResult(6, L"Place " + std::to_wstring(i)));
    return results;
}

class SearchRequestBaseTest : public testsupport::SearchRequestTest {
protected:
    int StoredResults(CSearchRequest& request) {
        std::vector<uint32_t> ids;
        // The request's id doubles as the id of its result list in the proxy.
        static_cast<void>(GeoResultProxy::GetInstance()->GetListIds(static_cast<uint32_t>(request.GetId()), ids));
        return static_cast<int>(ids.size());
    }
};

TEST_F(SearchRequestBaseTest, ResultsOutsideARunAreDroppedAndReleased) {
    CountingRequest request;
    ASSERT_TRUE(request.Start());
    const GeoResultPtr early = MakeResult(6, L"Early");
    facade->Raise({early}, /*started=*/false, /*finished=*/false);
    // A count of 1 means that only the local pointer is left, so the request kept no reference to
    // the dropped result.
    EXPECT_EQ(early.UseCount(), 1);
    EXPECT_EQ(StoredResults(request), 0);

    facade->Raise({}, true, false);
    ASSERT_TRUE(request.IsRunning());
    // Pausing closes the window that the started event opened, so both the late result and the
    // finished event raised below must be without effect.
    ASSERT_TRUE(request.Pause());
    const GeoResultPtr late = MakeResult(6, L"Late");
    facade->Raise({late}, false, true);
    EXPECT_EQ(late.UseCount(), 1);
    EXPECT_EQ(StoredResults(request), 0);
    EXPECT_FALSE(request.IsFinished()) << "the end of a paused search is ignored";
}

TEST_F(SearchRequestBaseTest, BatchSizePausesAfterEveryBatch) {
    CountingRequest request(10);
    ASSERT_TRUE(request.Start());
    facade->Raise(Places(10), true, false);
    EXPECT_EQ(request.pauses, 1);
    EXPECT_FALSE(request.IsRunning());
    ASSERT_TRUE(request.Resume());
    // The batch is counted across Raise calls: nine results after the resume leave it one short,
    // and the single result that follows fills it and causes the second pause. The total keeps
    // running, 10 + 9 + 1 = 20.
    facade->Raise(Places(9), false, false);
    EXPECT_EQ(request.pauses, 1);
    facade->Raise(Places(1), false, false);
    EXPECT_EQ(request.pauses, 2);
    EXPECT_EQ(request.GetResultCount(), 20);

    // A batch size of 0 turns the pauses off, so 30 results pass in one go.
    CountingRequest unbounded(0);
    ASSERT_TRUE(unbounded.Start());
    facade->Raise(Places(30), true, true);
    EXPECT_EQ(unbounded.pauses, 0);
}

// The flag belongs to the first entry a filler receives, whatever that entry is. Three results
// give the flags true, false, false and then false on the end marker; with no results the end
// marker is itself the first entry and carries the flag.
TEST_F(SearchRequestBaseTest, FirstFlagsOfResultsAndEndMarker) {
    struct Case {
        int results;
        bool endFirst;
    };
    for (const Case& c : {Case{0, true}, Case{3, false}}) {
        SCOPED_TRACE(c.results);
        CountingRequest request;
        testsupport::FakeFiller* filler = MakeQueueFiller();
        ASSERT_TRUE(request.AddFiller(filler));
        ASSERT_TRUE(request.Start());
        facade->Raise(Places(c.results));
        const auto pushed = Drain(filler);
        // The extra entry is the end marker, which has id 0, while real results have other ids.
        ASSERT_EQ(pushed.size(), static_cast<size_t>(c.results + 1));
        for (int i = 0; i < c.results; ++i) {
            EXPECT_EQ(pushed[i].flag, i == 0);
            EXPECT_NE(pushed[i].id, 0);
            EXPECT_EQ(pushed[i].data[0], static_cast<uint32_t>(i + 1)) << "the match record goes through";
        }
        EXPECT_EQ(pushed.back().id, 0);
        EXPECT_EQ(pushed.back().flag, c.endFirst);
        EXPECT_TRUE(IsWaiting(filler));
        EXPECT_TRUE(request.IsFinished());
        // The request is detached before it goes out of scope, and Pump then runs off the waiting
        // filler before the next pass makes another.
        request.Detach();
        Pump();
    }
}

TEST_F(SearchRequestBaseTest, AddFillerReplaysKnownResults) {
    CountingRequest request;
    testsupport::FakeFiller* first = MakeQueueFiller(700);
    ASSERT_TRUE(request.AddFiller(first));
    ASSERT_TRUE(request.Start());
    facade->Raise(Places(3), true, false);
    const auto live = Drain(first);
    ASSERT_EQ(live.size(), 3u);
    Pump();

    // A filler that joins late gets the same ids as the first one, but the flag starts afresh on
    // its own first entry. Three replayed entries still lead to a single run.
    testsupport::FakeFiller* second = MakeQueueFiller(701);
    ASSERT_TRUE(request.AddFiller(second));
    auto replayed = Drain(second);
    ASSERT_EQ(replayed.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(replayed[i].id, live[i].id);
        EXPECT_EQ(replayed[i].flag, i == 0);
    }
    EXPECT_TRUE(IsWaiting(second));
    Pump();
    EXPECT_EQ(second->Runs(), 1) << "queued once";
    // Adding a filler that is already attached is refused and must not replay anything, or its
    // rows would appear twice.
    EXPECT_FALSE(request.AddFiller(second));
    EXPECT_TRUE(Drain(second).empty());
    EXPECT_FALSE(request.AddFiller(nullptr));

    facade->Raise({}, false, true);
    static_cast<void>(Drain(first));
    testsupport::FakeFiller* third = MakeQueueFiller(702);
    ASSERT_TRUE(request.AddFiller(third));
    replayed = Drain(third);
    // After the end of the search the replay is three results plus the end marker; the marker's
    // flag is false because results came before it.
    ASSERT_EQ(replayed.size(), 4u);
    EXPECT_EQ(replayed.back().id, 0);
    EXPECT_FALSE(replayed.back().flag);
    request.Detach();
}

TEST_F(SearchRequestBaseTest, StartRegistersOnceAndTheEndTakesTheResults) {
    auto request = std::make_unique<CountingRequest>();
    EXPECT_EQ(request->GetRequestKind(), -1);
    // Detach is harmless on a request that was never started, and the request can still be started
    // afterwards.
    request->Detach();
    ASSERT_TRUE(request->Start());
    // A second Start succeeds without adding listeners. If it added them, the two results raised
    // below would be handled twice.
    ASSERT_TRUE(request->Start());
    EXPECT_EQ(facade->resultListeners.Count(), 1u);
    EXPECT_EQ(facade->finishedListeners.Count(), 1u);
    EXPECT_EQ(facade->startedListeners.Count(), 1u);
    facade->Raise(Places(2));
    // The list id and the result ids are copied now because the request is gone when the proxy is
    // asked about them.
    const auto listId = static_cast<uint32_t>(request->GetId());
    std::vector<uint32_t> ids;
    ASSERT_TRUE(GeoResultProxy::GetInstance()->GetListIds(listId, ids));
    ASSERT_EQ(ids.size(), 2u);
    ASSERT_TRUE(request->Stop());
    EXPECT_EQ(facade->resultListeners.Count(), 0u);
    // Stop takes the listeners off, but it is the destruction of the request that removes its list
    // and results from the proxy.
    request.reset();
    GeoResultPtr gone;
    EXPECT_FALSE(GeoResultProxy::GetInstance()->GetResult(ids[0], gone));
    EXPECT_FALSE(GeoResultProxy::GetInstance()->ListExists(listId));
}

TEST_F(SearchRequestBaseTest, DeletingAStartedRequestTakesItsDelegatesOff) {
    auto request = std::make_unique<CountingRequest>();
    ASSERT_TRUE(request->Start());
    request.reset();
    EXPECT_EQ(facade->resultListeners.Count(), 0u);
    // With the request deleted and no Stop before it, this would call into freed memory if a
    // delegate were still attached.
    facade->Raise(Places(1));
}

// Called with null, HasFiller asks whether a filler list exists at all, not whether a given filler
// is in it: false before the first AddFiller, true afterwards, and still true once the list has
// been emptied.
TEST_F(SearchRequestBaseTest, FillerListOperations) {
    CountingRequest request;
    testsupport::FakeFiller* registered = MakeQueueFiller(700);
    testsupport::FakeFiller* unregistered = MakeQueueFiller(701);
    EXPECT_FALSE(request.HasFiller(nullptr));
    ASSERT_TRUE(request.AddFiller(registered));
    ASSERT_TRUE(request.AddFiller(unregistered));
    EXPECT_TRUE(request.HasFiller(nullptr));
    EXPECT_TRUE(request.HasFiller(registered));
    EXPECT_FALSE(request.RemoveFiller(nullptr));
    EXPECT_TRUE(request.RemoveFiller(unregistered));
    EXPECT_FALSE(request.RemoveFiller(unregistered));
    ASSERT_TRUE(request.AddFiller(unregistered));
    ASSERT_TRUE(
        Registry()->Register(registered, std::make_unique<SearchManagerServiceHandle>(SearchManager::GetInstance())));
    // The false result reports the filler missing from the registry, yet the removal runs to the
    // end: both fillers are released and the registered one is unregistered.
    EXPECT_FALSE(request.RemoveAllFillers()) << "one filler was not in the registry";
    EXPECT_FALSE(Registry()->IsRegistered(registered));
    EXPECT_FALSE(IsHeld(registered));
    EXPECT_FALSE(IsHeld(unregistered));
    EXPECT_TRUE(request.HasFiller(nullptr)) << "the list itself stays";
}

TEST_F(SearchRequestBaseTest, UnregisteredRequestPushesRefusedIds) {
    uint32_t listId = 0;
    // Uses up the lists the proxy will hand out, so the request below gets none and has id 0. It
    // still runs, but its results are pushed with id -1.
    while (GeoResultProxy::GetInstance()->CreateList(listId)) {
    }
    CountingRequest request;
    EXPECT_EQ(request.GetId(), 0);
    testsupport::FakeFiller* filler = MakeQueueFiller();
    ASSERT_TRUE(request.AddFiller(filler));
    ASSERT_TRUE(request.Start());
    facade->Raise(Places(1), true, false);
    const auto pushed = Drain(filler);
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0].id, -1);
    request.Detach();
}

TEST_F(SearchRequestBaseTest, WorkerResultsArriveInOrderWhileTheGuiPops) {
    CountingRequest request;
    testsupport::FakeFiller* filler = MakeQueueFiller();
    ASSERT_TRUE(request.AddFiller(filler));
    ASSERT_TRUE(request.Start());
    constexpr int kResults = 500;
    facade->BeginRaising(Places(kResults));
    std::vector<FormatterRequest> seen;
    for (bool raising = true; raising;) {
        // The state is read before the drain on purpose. Once it reads false, everything has been
        // pushed, and the drain in this same pass collects the rest; read after the drain, entries
        // pushed in between would be lost.
        raising = facade->IsRaising();
        for (const FormatterRequest& popped : Drain(filler)) seen.push_back(popped);
        std::this_thread::yield();
    }
    facade->JoinRaising();
    ASSERT_EQ(seen.size(), static_cast<size_t>(kResults + 1));
    for (int i = 0; i < kResults; ++i) {
        // The number in data[0] counts from 1 in the order of raising, so this check finds lost,
        // doubled or swapped entries.
        EXPECT_EQ(seen[i].data[0], static_cast<uint32_t>(i + 1));
        if (i > 0) {
            // Compared as unsigned, so an id that would read as negative when signed still ranks
            // above the smaller ones.
            EXPECT_GT(static_cast<uint32_t>(seen[i].id), static_cast<uint32_t>(seen[i - 1].id));
        }
    }
    request.Detach();
}

}  // namespace
