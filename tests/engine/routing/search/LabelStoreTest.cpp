/*
 * Tests the storage behind the route search: a pool hands out labels, a heap orders them by search
 * cost, a registry counts the holds on them, and paged tables keep one small entry per node index.
 * Ownership ties the parts together: a pushed label belongs to the heap until Pop passes it on
 * with one hold, while Clear returns the labels still inside to their pool. The last tests cover
 * the map of level transitions and the budgets that size the tables for each level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>
#include <vector>

#include "engine/routing/search/LabelDepthRegistry.h"
#include "engine/routing/search/LabelHeap.h"
#include "engine/routing/search/LabelPool.h"
#include "engine/routing/search/LabelTable.h"
#include "engine/routing/search/LevelTransitionMap.h"
#include "engine/routing/search/RouteCalculator.h"

namespace {

// Labels come from pool_ and are pushed into heap_. Members are destroyed in reverse order, so the
// heap goes before the pool that owns its labels.
class LabelHeapTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(heap_.Create()); }
    void TearDown() override { heap_.Destroy(); }
    SearchLabel* Label(float cost) {
        SearchLabel* label = pool_.Allocate();
        label->cost = cost;
        return label;
    }

    LabelPool pool_;
    LabelHeap heap_;
};

TEST_F(LabelHeapTest, HoldsAtMost8191Labels) {
    // The costs repeat from 0 to 96, so the heap is filled with many ties.
    for (uint32_t i = 0; i < LabelHeap::kCapacity; ++i) ASSERT_TRUE(heap_.Push(Label(static_cast<float>(i % 97))));
    SearchLabel* extra = Label(0.0f);
    // A refused push takes no ownership: the label keeps position 0, which marks a label outside
    // the heap, and the test has to free it itself. Clear then accounts for the other 8191, which
    // brings the live count to 0.
    EXPECT_FALSE(heap_.Push(extra));
    EXPECT_EQ(heap_.Count(), 8191u);
    EXPECT_EQ(extra->heapPosition, 0u);
    pool_.Free(extra);
    heap_.Clear();
    EXPECT_EQ(heap_.Count(), 0u);
    EXPECT_EQ(pool_.LiveCount(), 0u);
}

TEST_F(LabelHeapTest, PopsOneAndTwo) {
    EXPECT_EQ(heap_.Pop(), nullptr);
    SearchLabel* only = Label(3.0f);
    ASSERT_TRUE(heap_.Push(only));
    EXPECT_EQ(heap_.Pop(), only);
    EXPECT_TRUE(heap_.IsEmpty());
    // Pop leaves one hold on the label, so it is not back in the pool and the caller has to give
    // it up.
    EXPECT_EQ(only->holds, 1);
    SearchLabel* clean = Label(7.0f);
    // A negative cost marks an avoided path, with the magnitude as its size. So 7 comes out before
    // -1, although -1 is the smaller number and was pushed first.
    SearchLabel* avoided = Label(-1.0f);
    ASSERT_TRUE(heap_.Push(avoided));
    ASSERT_TRUE(heap_.Push(clean));
    EXPECT_EQ(heap_.Pop(), clean);
    EXPECT_EQ(heap_.Pop(), avoided);
    EXPECT_TRUE(heap_.IsEmpty());
    for (SearchLabel* l : {only, clean, avoided}) pool_.Free(l);
}

TEST_F(LabelHeapTest, PopsInSearchCostOrderAndKeepsPositions) {
    std::mt19937 random(29);
    std::uniform_real_distribution<float> cost(-1000.0f, 1000.0f);
    std::vector<SearchLabel*> labels;
    for (int i = 0; i < 3000; ++i) {
        labels.push_back(Label(i % 50 == 0 ? 0.0f : cost(random)));
        ASSERT_TRUE(heap_.Push(labels.back()));
    }
    // Cheaper paths found for some: decrease-key by the stored position.
    for (int i = 0; i < 3000; i += 7) {
        SearchLabel* l = labels[static_cast<size_t>(i)];
        // DecreaseKey expects a cost that is no worse in search order. 300 becomes 150, -800
        // becomes 200, which beats any negative cost, and a zero stays zero.
        l->cost = l->cost >= 0.0f ? l->cost * 0.5f : std::fabs(l->cost) * 0.25f;
        heap_.DecreaseKey(l);
    }
    for (SearchLabel* l : labels) ASSERT_EQ(l->heapPosition == 0, false);
    std::vector<float> expected;
    for (SearchLabel* l : labels) expected.push_back(l->cost);
    // The search's own comparison gives the reference order. Below, costs are compared and not
    // label pointers, since labels of equal cost may come out in any order.
    std::sort(expected.begin(), expected.end(), RouteCalculator::IsBetterCost);
    for (float want : expected) {
        SearchLabel* l = heap_.Pop();
        ASSERT_NE(l, nullptr);
        ASSERT_EQ(l->cost, want);
        EXPECT_EQ(l->heapPosition, 0u);
        pool_.Free(l);
    }
    EXPECT_TRUE(heap_.IsEmpty());
}

TEST_F(LabelHeapTest, PositionsStayTrueThroughPopsWithTiedCosts) {
    // Few distinct costs, both signs: pops move many tied labels.
    std::vector<SearchLabel*> labels;
    for (int i = 0; i < 2000; ++i) {
        labels.push_back(Label(i % 3 == 0 ? -static_cast<float>(i % 5 + 1) : static_cast<float>(i % 7 + 1)));
        ASSERT_TRUE(heap_.Push(labels.back()));
    }
    std::vector<SearchLabel*> popped;
    for (int i = 0; i < 700; ++i) {
        SearchLabel* l = heap_.Pop();
        ASSERT_NE(l, nullptr);
        if (!popped.empty()) {
            // Ties are allowed, so the check is that no label is better than the one popped before
            // it.
            EXPECT_FALSE(RouteCalculator::IsBetterCost(l->cost, popped.back()->cost));
        }
        popped.push_back(l);
    }
    // Every label still held is found by its kept position: made the cheapest, it rises to the top.
    float cheapest = 1.0f;
    for (size_t i = 0; i < labels.size(); i += 13) {
        SearchLabel* l = labels[i];
        // Position 0 means the label was popped earlier, so there is no place in the heap from
        // which to move it.
        if (l->heapPosition == 0) continue;
        // The costs run 0.5, 0.25, 0.125 and so on, below the smallest positive cost of 1 and
        // below those of earlier rounds. The label must therefore reach the top; a stale position
        // would move another one.
        cheapest *= 0.5f;
        l->cost = cheapest;
        heap_.DecreaseKey(l);
        ASSERT_EQ(heap_.Top(), l) << i;
    }
    for (SearchLabel* l : popped) pool_.Free(l);
    heap_.Clear();
}

TEST(LabelTableTest, BudgetPagesAndIndexesBeyondTheTable) {
    LabelTable table;
    ASSERT_TRUE(table.Init(1, 2000));  // 1 KB: one page of four
    // A page holds 512 entries and the count is 2000 / 512 + 1 = 4. A budget as small as 1 KB
    // still allows one page.
    EXPECT_EQ(table.PageCount(), 4u);
    EXPECT_EQ(table.PageBudget(), 1);
    LabelEntry* first = table.GetEntry(5);
    ASSERT_FALSE(LabelEntry::IsExhausted(first));
    // 248 is 31 << 3: the predecessor field says none and the three flag bits below it are clear.
    EXPECT_EQ(first->flags, 248);
    // Entries 5 and 511 share the first page, so they lie 506 apart in memory. Entry 512 needs a
    // second page, which the budget refuses.
    EXPECT_EQ(table.GetEntry(511), first + 506);
    EXPECT_TRUE(LabelEntry::IsExhausted(table.GetEntry(512)));
    // Index 2048 is the first one past the four pages, so it is refused whatever the budget is.
    EXPECT_TRUE(LabelEntry::IsExhausted(table.GetEntry(4 * 512)));
    EXPECT_TRUE(LabelEntry::IsExhausted(table.GetEntry(0xFFFFFFFFu)));
    EXPECT_EQ(table.PagesInUse(), 1);

    ASSERT_TRUE(table.Init(16, 2000));
    // These indexes fall in pages 0, 1, 2 and 3. 2047 is above the requested 2000 but still inside
    // the last page, so it has an entry.
    for (uint32_t i : {0u, 600u, 1100u, 2047u}) {
        LabelEntry* e = table.GetEntry(i);
        ASSERT_FALSE(LabelEntry::IsExhausted(e)) << i;
        EXPECT_EQ(e->flags, 248) << i;
        EXPECT_EQ(e->Predecessor(), LabelEntry::kNoPredecessor);
    }
    EXPECT_EQ(table.PagesInUse(), 4);
}

TEST(LabelTableTest, ManyPagesStayApartWithinTheBudget) {
    LabelTable table;
    ASSERT_TRUE(table.Init(80, 40 * 512));  // 20 pages allowed of 41
    std::vector<LabelEntry*> firsts;
    for (uint32_t page = 40; page >= 21; --page) {  // touched out of order
        // Using the last entry of a page would reveal pages that overlap: a later page would
        // overwrite the cost read back below.
        LabelEntry* e = table.GetEntry(page * 512 + 511);
        ASSERT_FALSE(LabelEntry::IsExhausted(e)) << page;
        EXPECT_EQ(e->flags, 248) << page;
        e->SetCost(static_cast<float>(page));
        firsts.push_back(e - 511);
    }
    EXPECT_EQ(table.PagesInUse(), 20);
    EXPECT_TRUE(LabelEntry::IsExhausted(table.GetEntry(0)));
    for (uint32_t page = 21; page <= 40; ++page) EXPECT_EQ(table.GetEntry(page * 512 + 511)->Cost(), page);
    std::sort(firsts.begin(), firsts.end());
    for (size_t i = 1; i < firsts.size(); ++i) EXPECT_GE(firsts[i] - firsts[i - 1], 512);
    // A new search starts from fresh entries.
    ASSERT_TRUE(table.Init(80, 40 * 512));
    EXPECT_EQ(table.PagesInUse(), 0);
    EXPECT_EQ(table.GetEntry(40 * 512 + 511)->flags, 248);
}

TEST(LabelTableTest, EntryWordsAndMove) {
    LabelTable table;
    ASSERT_TRUE(table.Init(8, 100));
    LabelEntry* e = table.GetEntry(42);
    e->MarkSettled(false);
    e->flags |= LabelEntry::kOrigin;
    e->SetPredecessor(3);
    e->SetCost(-12.5f);
    // Predecessor 3 sits above three flag bits: 3 << 3 is 24, and the settled and origin bits add
    // 6, which gives 30. Setting the cost leaves this word alone.
    EXPECT_EQ(e->flags, (3 << 3) | 0x06);
    EXPECT_TRUE(e->IsSettled(false));
    EXPECT_FALSE(e->IsSettled(true));
    EXPECT_EQ(e->Cost(), -12.5f);

    LabelTable stored;
    ASSERT_TRUE(stored.Init(8, 10));
    // The target gives up its own size of 10 entries for the 100 moved in, and the source is left
    // answering with the exhausted entry.
    table.MoveTo(stored);
    EXPECT_EQ(stored.EntryCount(), 100u);
    EXPECT_EQ(stored.GetEntry(42)->Cost(), -12.5f);
    EXPECT_TRUE(LabelEntry::IsExhausted(table.GetEntry(42)));
    // The exhausted entry is never written by the table.
    EXPECT_EQ(LabelEntry::Exhausted()->flags, 248);
}

TEST(LabelDepthRegistryTest, DepthsPerLabelAndPerThread) {
    LabelPool pool;
    SearchLabel* label = pool.Allocate();
    LabelDepthRegistry::SetDepth(label, 5);
    EXPECT_EQ(LabelDepthRegistry::GetDepth(label), 5);
    LabelDepthRegistry::Forget(label);
    EXPECT_EQ(LabelDepthRegistry::GetDepth(label), 0);
    LabelDepthRegistry::SetDepth(label, 3);
    // A negative depth reads back as 0, the same as a forgotten label.
    LabelDepthRegistry::SetDepth(label, -1);
    EXPECT_EQ(LabelDepthRegistry::GetDepth(label), 0);

    // A popped label is held once; the last release returns it to the pool.
    LabelDepthRegistry::Hold(label);
    LabelDepthRegistry::Unhold(label);
    EXPECT_EQ(pool.LiveCount(), 0u);

    // Two calculations at once, each with its own labels.
    auto run = [](int base, bool& ok) {
        // The depth ranges, 1 to 2000 and 100000 to 101999, do not overlap, so a depth that leaked
        // from the other thread would fail the comparison.
        LabelPool own;
        std::vector<SearchLabel*> labels;
        for (int i = 0; i < 2000; ++i) {
            labels.push_back(own.Allocate());
            LabelDepthRegistry::SetDepth(labels.back(), base + i);
        }
        ok = true;
        for (int i = 0; i < 2000; ++i) ok = ok && LabelDepthRegistry::GetDepth(labels[i]) == base + i;
        for (SearchLabel* l : labels) LabelDepthRegistry::ReleaseLabel(l);
        ok = ok && own.LiveCount() == 0;
    };
    bool ok1 = false;
    bool ok2 = false;
    std::thread t1(run, 1, std::ref(ok1));
    std::thread t2(run, 100000, std::ref(ok2));
    t1.join();
    t2.join();
    EXPECT_TRUE(ok1);
    EXPECT_TRUE(ok2);
}

TEST(LabelPoolTest, ReusesFreedIndexes) {
    LabelPool pool;
    SearchLabel* a = pool.Allocate();
    SearchLabel* b = pool.Allocate();
    EXPECT_EQ(pool.At(a->poolIndex), a);
    EXPECT_EQ(pool.At(b->poolIndex + 1), nullptr);
    const uint32_t index = a->poolIndex;
    pool.Free(a);
    pool.Free(a);  // a second free of the same label is ignored
    EXPECT_EQ(pool.LiveCount(), 1u);
    // The index freed last is handed out again before a new one is opened.
    SearchLabel* c = pool.Allocate();
    EXPECT_EQ(c->poolIndex, index);
    EXPECT_EQ(pool.LiveCount(), 2u);
}

TEST(LevelTransitionMapTest, PairsByKey) {
    LevelTransitionMap map;
    const NodeRef a{GraphAddress{1, 2}, 7, 0};
    const NodeRef b{GraphAddress{1, 2}, 7, 1};
    const NodeRef c{GraphAddress{3, 4}, -1, 1};
    // a and b differ in their last field alone and are still separate keys. Lookup goes one way: c
    // was added as a value and not as a key, so it is not found.
    map.AddPair(a, c);
    map.AddPair(b, a);
    map.AddPair(a, b);  // the first pair of a key stays
    NodeRef found;
    ASSERT_TRUE(map.Find(a, found));
    EXPECT_EQ(found, c);
    ASSERT_TRUE(map.Find(b, found));
    EXPECT_EQ(found, a);
    EXPECT_FALSE(map.Find(c, found));
    map.Clear();
    EXPECT_FALSE(map.Find(a, found));
}

TEST(RouteCalculatorBudgetTest, BudgetsPerLevelCount) {
    // Divided by 64 these give 5000, 10, 100 and 70000. Just the top level in use takes its budget
    // from this, capped at 4096; the levels below it get the fixed 384, 512 and 768. With three
    // levels, level 1 therefore gets 512 and not 10, and level 2 gets 100.
    const std::array<uint32_t, 4> counts{64 * 5000, 64 * 10, 6400, 64 * 70000};
    const struct {
        int levels;
        std::array<uint16_t, 4> budgets;
    } cases[] = {
        {0, {0, 0, 0, 0}},           {1, {4096, 0, 0, 0}},      {2, {384, 10, 0, 0}},
        {3, {384, 512, 100, 0}},     {4, {384, 512, 768, 4096}},
    };
    for (const auto& c : cases) EXPECT_EQ(RouteCalculator::LevelBudgetsFor(c.levels, counts), c.budgets) << c.levels;
    // The minimum is taken on 16-bit values: 70000 wraps to 4464, then the cap holds.
    EXPECT_EQ(RouteCalculator::LevelBudgetsFor(1, {64 * 70000, 0, 0, 0})[0], 4096);
    // 66000 - 65536 = 464 stays under the cap, so here the wrapped value itself is the result.
    EXPECT_EQ(RouteCalculator::LevelBudgetsFor(1, {64 * 66000, 0, 0, 0})[0], 464);
    // Node counts use their low 29 bits.
    EXPECT_EQ(RouteCalculator::LevelBudgetsFor(1, {0xE0000000u | 6400, 0, 0, 0})[0], 100);
}

TEST(RouteCalculatorBudgetTest, WithoutMapTablesHoldOnePage) {
    RouteCalculator calc;
    SearchLabel* label = calc.Labels().Allocate();
    ASSERT_TRUE(calc.Heap(0).Push(label));
    // Setting budgets starts a new search state: the heap is emptied and its label goes back to
    // the pool.
    ASSERT_TRUE(calc.SetLevelBudgets(2));
    EXPECT_TRUE(calc.Heap(0).IsEmpty());
    EXPECT_EQ(calc.Labels().LiveCount(), 0u);
    EXPECT_EQ(calc.GetLevelBudget(0), 384);
    // Level 1 is the top level here, and with no nodes its share is 0.
    EXPECT_EQ(calc.GetLevelBudget(1), 0);
    ASSERT_NE(calc.Cursor(3), nullptr);
    EXPECT_FALSE(calc.Cursor(0)->IsValid());
    // No map, no nodes: no page array, every entry is the exhausted one.
    EXPECT_TRUE(LabelEntry::IsExhausted(calc.Table(0).GetEntry(0)));
}

}  // namespace
