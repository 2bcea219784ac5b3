/*
 * Checks the store that keeps search results in numbered lists and hands out ids for them. A list
 * must exist before a result can be added, and a result id packs the list number above a 28-bit
 * sequence that the lists share. Removing or clearing results leaves their ids in the list, so a
 * listed id may lead to nothing. The fixture resets the state that outlives a proxy object around
 * each test, and the last two tests work on one proxy from several threads.
 */
#include "search/results/GeoResultProxy.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/routing/nearby/GeoResult.h"
#include "tests/engine/routing/nearby/ResultKindsFixture.h"

namespace {

using resultkinds::MakeChain;
using resultkinds::NameOf;

// Builds the expected id: IdOf(3, 1) is 3 * 268435456 + 1 = 805306369. Four bits are left for the
// list, which is why list numbers end at 15.
constexpr uint32_t IdOf(uint32_t list, uint32_t sequence) { return (list << 28) | sequence; }

class GeoResultProxyTest : public ::testing::Test {
protected:
    // Sequence and shared instance outlive the proxy object, and the tests below expect numbering
    // to start at 1 whatever ran before.
    void SetUp() override { geo_result_proxy_testing::Reset(); }
    void TearDown() override { geo_result_proxy_testing::Reset(); }

    // Returns 0, which is never an existing list, if no list could be created.
    uint32_t NewList() {
        uint32_t list = 0;
        EXPECT_TRUE(proxy.CreateList(list));
        return list;
    }
    uint32_t Add(uint32_t list, const wchar_t* name) {
        uint32_t id = 0;
        EXPECT_TRUE(proxy.AddResult(list, MakeChain({{5, name}}), id));
        return id;
    }

    GeoResultProxy proxy;
};

TEST_F(GeoResultProxyTest, ListIdsContinueAfterTheLastOneHandedOut) {
    for (uint32_t expected = 1; expected <= 15; ++expected) EXPECT_EQ(NewList(), expected);
    uint32_t list = 99;
    // With 15 lists in use the next creation fails and leaves the output alone, so 99 survives.
    EXPECT_FALSE(proxy.CreateList(list));
    EXPECT_EQ(list, 99u);
    EXPECT_TRUE(proxy.DeleteList(1));
    EXPECT_TRUE(proxy.DeleteList(14));
    // After 15 the numbers go round to 1. Then 5 is handed out once it is free, and 14, freed
    // earlier, comes after it.
    EXPECT_EQ(NewList(), 1u);
    EXPECT_TRUE(proxy.DeleteList(5));
    EXPECT_EQ(NewList(), 5u);
    EXPECT_EQ(NewList(), 14u);
    EXPECT_TRUE(proxy.ListExists(14));
    EXPECT_FALSE(proxy.ListExists(0));
    EXPECT_FALSE(proxy.ListExists(16));
}

TEST_F(GeoResultProxyTest, ResultIdsCarryTheirListId) {
    NewList();
    NewList();
    const uint32_t three = NewList();
    const GeoResultPtr result = MakeChain({{5, L"Ulm"}});
    uint32_t id = 0;
    ASSERT_TRUE(proxy.AddResult(three, result, id));
    EXPECT_EQ(id, 3u * (1u << 28) + 1u);
    EXPECT_EQ(GeoResultProxy::ListIdOf(id), 3u);
    // The sequence runs on across lists: list 3 used 1, so the first result of list 1 gets 2.
    EXPECT_EQ(Add(1, L"Ber"), IdOf(1, 2));
    GeoResultPtr back;
    EXPECT_TRUE(proxy.GetResult(id, back));
    EXPECT_EQ(back, result);
    // The three references are result, back and the proxy's own entry.
    EXPECT_EQ(result.UseCount(), 3);
}

TEST_F(GeoResultProxyTest, AdditionsToMissingListsOrOfNullResultsFail) {
    const uint32_t list = NewList();
    EXPECT_TRUE(proxy.DeleteList(list));
    const GeoResultPtr result = MakeChain({{5, L"Ulm"}});
    uint32_t id = 77;
    EXPECT_FALSE(proxy.AddResult(list, result, id));
    // A count of 1 means that the failed call kept no reference, and id still has its old value.
    EXPECT_EQ(result.UseCount(), 1);
    EXPECT_EQ(id, 77u);
    const uint32_t other = NewList();
    EXPECT_FALSE(proxy.AddResult(other, GeoResultPtr(), id));
    uint32_t size = 5;
    EXPECT_TRUE(proxy.GetListSize(other, size));
    EXPECT_EQ(size, 0u);
}

// A removed id keeps its place, so size and order of the list do not change. Just the lookup of
// the result fails, and so does a second removal.
TEST_F(GeoResultProxyTest, RemovedResultsStayCountedInTheirList) {
    const uint32_t list = NewList();
    const uint32_t first = Add(list, L"Ulm");
    const uint32_t second = Add(list, L"Ber");
    EXPECT_TRUE(proxy.RemoveResult(first));
    EXPECT_FALSE(proxy.RemoveResult(first));
    uint32_t size = 0;
    EXPECT_TRUE(proxy.GetListSize(list, size));
    EXPECT_EQ(size, 2u);
    std::vector<uint32_t> ids;
    EXPECT_TRUE(proxy.GetListIds(list, ids));
    EXPECT_EQ(ids, (std::vector<uint32_t>{first, second}));
    // Filled beforehand to show that a failed lookup empties its output, unlike a failed addition,
    // which leaves the id as it was.
    GeoResultPtr back = MakeChain({{5, L"stale"}});
    EXPECT_FALSE(proxy.GetResult(first, back));
    EXPECT_FALSE(back);
    EXPECT_TRUE(proxy.GetResult(second, back));
    EXPECT_EQ(NameOf(back), L"Ber");
}

TEST_F(GeoResultProxyTest, DeleteListRemovesItsResultsAndRefusesUnknownLists) {
    const uint32_t list = NewList();
    const uint32_t kept = Add(NewList(), L"Kept");
    const uint32_t gone = Add(list, L"Gone");
    EXPECT_FALSE(proxy.DeleteList(16));
    EXPECT_FALSE(proxy.DeleteList(0));
    EXPECT_TRUE(proxy.DeleteList(list));
    EXPECT_FALSE(proxy.DeleteList(list));
    GeoResultPtr back;
    EXPECT_FALSE(proxy.GetResult(gone, back));
    EXPECT_TRUE(proxy.GetResult(kept, back));
    // Queries on a missing list leave both outputs untouched, hence the 42 in each.
    std::vector<uint32_t> ids{42};
    uint32_t size = 42;
    EXPECT_FALSE(proxy.GetListIds(list, ids));
    EXPECT_FALSE(proxy.GetListSize(list, size));
    EXPECT_EQ(ids, std::vector<uint32_t>{42});
    EXPECT_EQ(size, 42u);
}

TEST_F(GeoResultProxyTest, ClearResultsKeepsTheListsAndRestartsTheNumbering) {
    const uint32_t list = NewList();
    const uint32_t first = Add(list, L"Ulm");
    const uint32_t second = Add(list, L"Ber");
    proxy.ClearResults();
    GeoResultPtr back;
    EXPECT_FALSE(proxy.GetResult(first, back));
    EXPECT_FALSE(proxy.GetResult(second, back));
    std::vector<uint32_t> ids;
    EXPECT_TRUE(proxy.GetListIds(list, ids));
    EXPECT_EQ(ids, (std::vector<uint32_t>{first, second}));
    // The sequence starts again at 1, so the new result gets the id that Ulm had. An id kept from
    // before a clear can therefore lead to another result afterwards.
    EXPECT_EQ(Add(list, L"Neu"), IdOf(list, 1));
}

TEST_F(GeoResultProxyTest, WrappedSequenceSkipsIdsStillHeld) {
    const uint32_t list = NewList();
    const uint32_t old = Add(list, L"Old");
    ASSERT_EQ(old, IdOf(list, 1));
    // The next sequence is the highest one there is. After it the count wraps, 0 is not used, 1
    // still belongs to Old, and so New gets 2.
    geo_result_proxy_testing::SetLastSequence(GeoResultProxy::kSequenceSpace - 2);
    EXPECT_EQ(Add(list, L"Last"), IdOf(list, GeoResultProxy::kSequenceSpace - 1));
    EXPECT_EQ(Add(list, L"New"), IdOf(list, 2));
    GeoResultPtr back;
    EXPECT_TRUE(proxy.GetResult(old, back));
    EXPECT_EQ(NameOf(back), L"Old");
    EXPECT_TRUE(proxy.GetResult(IdOf(list, 2), back));
    EXPECT_EQ(NameOf(back), L"New");
}

TEST_F(GeoResultProxyTest, InstanceIsSharedUntilShutdown) {
    const GeoResultProxyPtr first = GeoResultProxy::GetInstance();
    ASSERT_TRUE(first);
    EXPECT_EQ(GeoResultProxy::GetInstance(), first);
    uint32_t list = 0;
    EXPECT_TRUE(first->CreateList(list));
    GeoResultProxy::Shutdown();
    EXPECT_FALSE(GeoResultProxy::GetInstance());
    // A holder keeps its proxy.
    EXPECT_EQ(first.UseCount(), 1);
    EXPECT_TRUE(first->ListExists(list));
}

// Each worker has its own list and its own record of kept ids, so the proxy is all they share. Of
// 2000 additions each removes those with even i and keeps 1000; the k-th kept one has i = 2 * k +
// 1.
TEST_F(GeoResultProxyTest, ConcurrentAdditionsAndRemovalsLoseAndDuplicateNoId) {
    constexpr int kPerThread = 2000;
    struct Worker {
        uint32_t list = 0;
        std::vector<uint32_t> kept;
    };
    Worker workers[2];
    for (Worker& w : workers) w.list = NewList();
    auto run = [this](Worker& w) {
        for (int i = 0; i < kPerThread; ++i) {
            uint32_t id = 0;
            // The name tells list and turn, such as 200003 for list 2 and i = 3, so a result filed
            // under a wrong id would show.
            if (!proxy.AddResult(w.list, MakeChain({{5, std::to_wstring(w.list * 100000 + i).c_str()}}), id)) continue;
            if (i % 2 == 0) (void)proxy.RemoveResult(id);
            else w.kept.push_back(id);
        }
    };
    std::thread a(run, std::ref(workers[0]));
    std::thread b(run, std::ref(workers[1]));
    // The kept vectors have no lock and may be read here only after both threads have ended.
    a.join();
    b.join();
    std::set<uint32_t> all;
    for (const Worker& w : workers) {
        std::vector<uint32_t> ids;
        ASSERT_TRUE(proxy.GetListIds(w.list, ids));
        EXPECT_EQ(ids.size(), static_cast<size_t>(kPerThread));
        all.insert(ids.begin(), ids.end());
        ASSERT_EQ(w.kept.size(), static_cast<size_t>(kPerThread / 2));
        for (size_t k = 0; k < w.kept.size(); ++k) {
            GeoResultPtr back;
            ASSERT_TRUE(proxy.GetResult(w.kept[k], back));
            EXPECT_EQ(NameOf(back), std::to_wstring(w.list * 100000 + 2 * k + 1));
        }
    }
    // The set drops repeats, so 4000 entries mean that no id was given twice, in one list or
    // across both.
    EXPECT_EQ(all.size(), static_cast<size_t>(2 * kPerThread));
}

TEST_F(GeoResultProxyTest, ClearingWhileTheWorkerAddsKeepsTheProxyWhole) {
    const uint32_t list = NewList();
    std::thread worker([this, list] {
        for (int i = 0; i < 3000; ++i) {
            uint32_t id = 0;
            (void)proxy.AddResult(list, MakeChain({{5, L"x"}}), id);
        }
    });
    for (int i = 0; i < 300; ++i) proxy.ClearResults();
    worker.join();
    uint32_t size = 0;
    EXPECT_TRUE(proxy.GetListSize(list, size));
    // Clearing restarts the numbering, so ids may repeat in the list, but each addition still
    // counts as one entry.
    EXPECT_EQ(size, 3000u);
    // Results added after the loop's last clear may still be there, so one more clear with the
    // worker gone makes the end state certain.
    proxy.ClearResults();
    std::vector<uint32_t> ids;
    ASSERT_TRUE(proxy.GetListIds(list, ids));
    GeoResultPtr back;
    for (const uint32_t id : ids) EXPECT_FALSE(proxy.GetResult(id, back));
}

}  // namespace
