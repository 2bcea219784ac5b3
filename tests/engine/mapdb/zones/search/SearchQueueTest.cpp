/*
 * Checks the search queue as a binary heap whose items know their own slot. The tests cover the
 * cost order, repeated lowering and popping, the capacity bound and the making of an item from a
 * link. Pointers from Push are kept by the tests and read even after the item has left the queue.
 */
#include "engine/mapdb/zones/search/SearchQueue.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/mapdb/zones/search/LinkIterator.h"
#include "engine/mapdb/zones/search/RouteSearchStep.h"

namespace {

// Slots count from 1, so the parent of slot i is i / 2; parent and child may have equal costs. A
// failed ASSERT leaves only this helper, and the calling test goes on.
void ExpectHeapConsistent(const SearchQueue& q) {
    for (uint32_t i = 1; i <= q.Count(); ++i) {
        ASSERT_EQ(q.At(i)->heapPosition, i);
        if (i >= 2) {
            ASSERT_FALSE(SearchQueue::IsBetter(q.At(i)->cost, q.At(i / 2)->cost)) << i;
        }
    }
}

TEST(SearchQueueTest, CostOrderPutsAvoidedPathsLast) {
    struct Case {
        float a;
        float b;
        bool better;
    };
    // The order is strict, so equal costs are not better. Negative costs come after the others and
    // compare by size: -2 beats -3, and 0 beats -0.5.
    const Case cases[] = {{1, 2, true}, {2, 1, false}, {2, 2, false}, {5, -1, true}, {-1, 5, false},
                          {-3, -2, false}, {-2, -3, true}, {0, -0.5f, true}};
    for (const Case& c : cases) EXPECT_EQ(SearchQueue::IsBetter(c.a, c.b), c.better) << c.a << " " << c.b;
}

TEST(SearchQueueTest, SiftUpKeepsHeapIndicesConsistent) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> cost(0.0f, 1000.0f);
    SearchQueue q;
    std::vector<QueueItem*> items;
    for (int i = 0; i < 200; ++i) {
        QueueItem item;
        item.nodeIndex = static_cast<uint32_t>(i);
        item.cost = cost(random);
        items.push_back(q.Push(item));
    }
    ExpectHeapConsistent(q);
    for (int round = 0; round < 300; ++round) {
        QueueItem* item = items[random() % items.size()];
        // Position 0 means the item was popped; it has no slot from which DecreaseKey could move
        // it.
        if (item->heapPosition == 0) continue;
        item->cost *= 0.5f;
        q.DecreaseKey(item);
        ExpectHeapConsistent(q);
        // At most 100 of the 300 rounds pop, so at least 100 of the 200 items are left for the
        // steps below.
        if (round % 3 == 0) q.Pop();
    }
    // An index past the end is taken as the last item; 0 and an empty queue do nothing.
    q.At(q.Count())->cost = -1.0f;  // avoided: dearest, stays put
    RouteSearchStep::SiftUp(q.Slots(), q.Count(), q.Count() + 50);
    RouteSearchStep::SiftUp(q.Slots(), q.Count(), 0);
    ExpectHeapConsistent(q);
    float last = -1.0f;
    while (!q.IsEmpty()) {
        const QueueItem* top = q.Pop();
        EXPECT_EQ(top->heapPosition, 0u);
        // Leaves out the first pass, where last is only a start value, and the avoided item, which
        // has to come out at the end.
        if (last >= 0.0f && top->cost >= 0.0f) {
            EXPECT_LE(last, top->cost);
        }
        last = top->cost;
    }
    EXPECT_LT(last, 0.0f);
    EXPECT_EQ(q.Pop(), nullptr);
    RouteSearchStep::SiftUp(q.Slots(), q.Count(), 1);
}

TEST(SearchQueueTest, CapacityBoundsThePushes) {
    SearchQueue q(2);
    EXPECT_NE(q.Push(QueueItem{}), nullptr);
    EXPECT_NE(q.Push(QueueItem{}), nullptr);
    EXPECT_EQ(q.Push(QueueItem{}), nullptr);
    q.Clear();
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_NE(q.Push(QueueItem{}), nullptr);
}

TEST(SearchQueueTest, NewQueueItemTakesTheLinkTarget) {
    struct OneLink : LinkIterator {
        void Start(const NodeRef&, bool, int, int) override {}
        bool IsValid() const override { return true; }
        void Next() override {}
        int Index() const override { return 0; }
        uint16_t Attributes() const override { return 0; }
        int32_t LinkId() const override { return 4; }
        NodeRef TargetNode() const override { return NodeRef{GraphAddress{3, 8}, 12, 2}; }
        int ReverseIndex() const override { return 1; }
        int32_t TargetNodeIndex() const override { return 99; }
        int RestrictionCode() const override { return 0; }
        bool IsTurnFlagged() const override { return false; }
        void TurnKeys(uint16_t&, uint16_t&) const override {}
    } link;
    // The target index 99 differs from the link index 0 and the reverse index 1, so taking the
    // wrong one would show. Position 0 below means the item is not queued yet.
    const QueueItem item = RouteSearchStep::NewQueueItem(link, 2.5f, 4);
    EXPECT_EQ(item.key, (NodeRef{GraphAddress{3, 8}, 12, 2}));
    EXPECT_EQ(item.nodeIndex, 99u);
    EXPECT_EQ(item.cost, 2.5f);
    EXPECT_EQ(item.depth, 4);
    EXPECT_EQ(item.heapPosition, 0u);
}

}  // namespace
