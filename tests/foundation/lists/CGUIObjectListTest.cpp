/*
 * Checks a doubly linked list of elements and the iterators that register with it. A registered
 * iterator is told when nodes come or go, so a walk can continue while the list changes under it,
 * even after its own node is removed. The parameterised tests run with heap nodes and with pooled
 * nodes, as callers must not notice a difference. The list and a registered iterator may end in
 * either order: the iterator leaves the list's table, or the list detaches the iterator.
 */
#include "foundation/lists/CGUIObjectList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/lists/StringList.h"

namespace {

using IntList = CGUIObjectList<int>;

// Collects the elements from head to tail with a plain iterator, so the order of the links is
// compared and not just the count.
std::vector<int> Elements(const IntList& list) {
    std::vector<int> out;
    for (auto it = list.Begin(); it.IsValid(); it.Next()) out.push_back(it.Get());
    return out;
}

IntList::Node* NodeOf(const IntList& list, int element) { return list.Find(element).GetNode(); }

// Every behaviour holds for both kinds of node storage.
class CGUIObjectListTest : public ::testing::TestWithParam<CGUIObjectListNodes> {};

TEST_P(CGUIObjectListTest, InsertsFindsAndRemovesAtEveryPosition) {
    IntList list(GetParam());
    list.PushBack(2);
    list.PushFront(1);
    list.PushBack(4);
    // The new element goes in front of the one found: 3 before the tail, then 0 before the head,
    // which must also move the list's first pointer.
    list.InsertBefore(3, list.Find(4));
    list.InsertBefore(0, list.Find(1));
    EXPECT_EQ(Elements(list), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(list.GetCount(), 5);
    EXPECT_FALSE(list.Find(9).IsValid());
    EXPECT_EQ(list.IndexOf(3), 3);
    EXPECT_EQ(list.IndexOf(9), -1);
    // The index just past the end gives null and does not throw.
    EXPECT_EQ(list.At(5), nullptr);

    EXPECT_TRUE(list.Remove(NodeOf(list, 0)));  // head
    EXPECT_TRUE(list.Remove(NodeOf(list, 4)));  // tail
    EXPECT_TRUE(list.Remove(NodeOf(list, 2)));  // middle
    // A null node is refused and changes nothing.
    EXPECT_FALSE(list.Remove(static_cast<IntList::Node*>(nullptr)));
    EXPECT_EQ(Elements(list), (std::vector<int>{1, 3}));

    int out = 0;
    ASSERT_TRUE(list.PopFront(out));
    EXPECT_EQ(out, 1);
    ASSERT_TRUE(list.PopFront(out));
    EXPECT_FALSE(list.PopFront(out));
    EXPECT_EQ(list.GetFirst(), nullptr);
    EXPECT_EQ(list.GetLast(), nullptr);
}

TEST_P(CGUIObjectListTest, ReadingWithoutNodeThrowsIntegerZero) {
    IntList list(GetParam());
    EXPECT_THROW(list.Begin().Get(), int);
    // Registering with an empty list is allowed; the iterator starts without a node, and reading
    // it throws.
    IntList::RegisteredIterator walk(list, list.GetFirst());
    EXPECT_FALSE(walk.IsValid());
    EXPECT_THROW(walk.Get(), int);
}

TEST_P(CGUIObjectListTest, RegisteredIteratorSurvivesRemovalOfItsNode) {
    IntList list(GetParam());
    for (int i = 1; i <= 4; ++i) list.PushBack(i);
    IntList::RegisteredIterator walk(list, list.GetFirst());
    walk.Next();  // on 2
    // The iterator now stands in the gap between 1 and 3. It has no node to read, but still knows
    // its neighbours, so Next reaches 3.
    list.Remove(walk.GetNode());
    EXPECT_EQ(walk.GetNode(), nullptr);
    EXPECT_THROW(walk.Get(), int);
    walk.Next();  // the walk goes on where it would have
    ASSERT_TRUE(walk.IsValid());
    EXPECT_EQ(walk.Get(), 3);
}

TEST_P(CGUIObjectListTest, RemovingTheNextNodeMovesNextOn) {
    IntList list(GetParam());
    for (int i = 1; i <= 4; ++i) list.PushBack(i);
    IntList::RegisteredIterator walk(list, list.GetFirst());
    // The iterator stands on 1 and has 2 as its next node. The removal must move that on to 3, or
    // Next would step onto a freed node.
    list.Remove(NodeOf(list, 2));
    walk.Next();
    EXPECT_EQ(walk.Get(), 3);
    // Removing the previous node: going on is not disturbed.
    list.Remove(NodeOf(list, 1));
    walk.Next();
    EXPECT_EQ(walk.Get(), 4);
}

TEST_P(CGUIObjectListTest, InsertionsAroundTheCurrentNodeAreVisited) {
    IntList list(GetParam());
    list.PushBack(1);
    list.PushBack(3);
    IntList::RegisteredIterator walk(list, list.GetFirst());
    // The iterator's next node was 3 and has to become the new 2, otherwise the walk would skip
    // it.
    list.InsertBefore(2, list.Find(3));  // right after the current node
    list.PushFront(0);                   // before it: not visited
    std::vector<int> seen;
    for (; walk.IsValid(); walk.Next()) seen.push_back(walk.Get());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    // A nodeless iterator whose gap is filled moves onto the new node.
    IntList::RegisteredIterator first(list, list.GetFirst());
    // Removes 0, the head the iterator stood on. Its gap is now at the front, and pushing 7 there
    // fills it.
    list.Remove(first.GetNode());
    list.PushFront(7);
    ASSERT_TRUE(first.IsValid());
    EXPECT_EQ(first.Get(), 7);
}

TEST_P(CGUIObjectListTest, ReversalCodeSwapsTheWalkDirection) {
    IntList list(GetParam());
    for (int i = 1; i <= 3; ++i) list.PushBack(i);
    IntList::RegisteredIterator walk(list, list.GetFirst()->next);
    // The iterator stands on 2. The notice swaps its two directions without moving any node, so
    // Next leads to 1 instead of 3.
    list.NotifyIterators(nullptr, IntList::kReversed);
    walk.Next();
    EXPECT_EQ(walk.Get(), 1);
}

TEST(CGUIObjectListStringTest, RemoveAllResetsAndDestructionDetaches) {
    auto list = std::make_unique<StringList>();
    list->PushBack(CGUIString("a"));
    list->PushBack(CGUIString("b"));
    StringList::RegisteredIterator walk(*list, list->GetFirst());
    EXPECT_EQ(list->GetRegisteredIteratorCount(), 1);
    list->RemoveAll();
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_FALSE(walk.IsValid());
    list->PushBack(CGUIString("c"));
    EXPECT_TRUE(list->Find(CGUIString("c")).IsValid());
    // The iterator is still registered here and outlives the list. It must be detached now, as its
    // own destructor would otherwise reach into a freed list.
    list.reset();
    EXPECT_FALSE(walk.IsAttached());
    EXPECT_FALSE(walk.IsValid());
}

TEST_P(CGUIObjectListTest, DestroyedIteratorLeavesTheTable) {
    IntList list(GetParam());
    list.PushBack(1);
    {
        IntList::RegisteredIterator a(list, list.GetFirst());
        IntList::RegisteredIterator b(list, list.GetFirst());
        EXPECT_EQ(list.GetRegisteredIteratorCount(), 2);
    }
    EXPECT_EQ(list.GetRegisteredIteratorCount(), 0);
    list.Remove(list.GetFirst());  // no stale iterator is told
}

// Pooled nodes are reused after removals and given back once the list is empty; elements
// that own memory are destroyed with their node either way (the sanitizers watch).
TEST_P(CGUIObjectListTest, NodesGoAndComeBackThroughManyBlocks) {
    CGUIObjectList<std::string> list(GetParam());
    // Texts of more than 40 characters, normally too long for a string's internal buffer, so each
    // element owns memory. For a negative i the remainder is negative as well and the letter falls
    // before 'a'; the appended number keeps the texts distinct.
    const auto text = [](int i) { return std::string(40, static_cast<char>('a' + i % 26)) + std::to_string(i); };
    constexpr int kMany = 5000;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < kMany; ++i) list.PushBack(text(i));
        // Every other element goes, then the gaps are filled from the front.
        for (auto* n = list.GetFirst(); n;) {
            // Read before Remove, since the node is gone afterwards. Stepping two on leaves the
            // elements with odd numbers.
            auto* next = n->next;
            list.Remove(n);
            n = next ? next->next : nullptr;
        }
        ASSERT_EQ(list.GetCount(), kMany / 2);
        for (int i = 0; i < kMany / 2; ++i) list.PushFront(text(-1 - i));
        ASSERT_EQ(list.GetCount(), kMany);
        // The last text pushed to the front has i = 2499, so it is text(-2500). Behind the 2500
        // new ones comes the first survivor, text(1).
        EXPECT_EQ(list.GetFirst()->element, text(-kMany / 2));
        EXPECT_EQ(*list.At(kMany / 2), text(1));
        EXPECT_EQ(list.GetLast()->element, text(kMany - 1));
        // The first round empties the list node by node from the tail, the second all at once. The
        // second round also starts from a list that was emptied before, so storage that was given
        // back has to come again.
        if (round == 0) {
            while (!list.IsEmpty()) list.Remove(list.GetLast());
        } else {
            list.RemoveAll();
        }
        EXPECT_EQ(list.GetFirst(), nullptr);
    }
    // The list must still be usable after RemoveAll.
    list.PushBack(text(7));
    EXPECT_EQ(list.IndexOf(text(7)), 0);
}

INSTANTIATE_TEST_SUITE_P(NodeStorage, CGUIObjectListTest,
                         ::testing::Values(CGUIObjectListNodes::kHeap, CGUIObjectListNodes::kPooled),
                         [](const ::testing::TestParamInfo<CGUIObjectListNodes>& info) {
                             // Gives the two runs readable names; by default they would be
                             // numbered.
                             return info.param == CGUIObjectListNodes::kPooled ? "Pooled" : "Heap";
                         });

}  // namespace
