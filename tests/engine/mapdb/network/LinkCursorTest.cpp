/*
 * Exercises LinkCursor and NodeCursor over small hand-built levels. A test describes nodes and
 * links, the fixture writes them with GraphWriter, opens them as a paged store at level 0 and
 * returns a NodeCursor on the first node. Plain walks start with Reset and ignore restrictions;
 * restricted ones go through ResetRestricted, which weighs direction, road class, turns,
 * manoeuvres and access for a vehicle type. Expected results are mostly lists of link indices in
 * visiting order. Backward walks also share state through the RestrictionMap owned by the path
 * source.
 */
#include "engine/mapdb/network/LinkCursor.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/PathSource.h"
#include "tests/engine/mapdb/network/GraphTestLevel.h"

namespace {

using graphtest::GraphTest;
using graphtest::StoreKind;
using testsupport::GraphCondition;
using testsupport::GraphLink;
using testsupport::GraphLinkAttributes;
using testsupport::GraphNode;
using testsupport::GraphPathEntry;
using testsupport::GraphWriter;

// The target is the position of a node in the order the nodes were added, so the default 0 points
// at the node under test. The length field is 10 here; tests that check lengths set their own.
GraphLink Link(int direction, int roadClass = 5, uint32_t id = 1, int target = 0) {
    return GraphLink{target, {}, 10, GraphLinkAttributes(direction, roadClass), id};
}

// A path of link indices, walked back from the start.
class ListPathSource : public PathSource {
public:
    // Element 0 is the link by which the node was entered, later elements lie further back along
    // the path.
    explicit ListPathSource(std::vector<uint16_t> path) : path_(std::move(path)) {}
    void Advance() override { ++at_; }
    bool IsValid() const override { return at_ < path_.size(); }
    void Reset() override { at_ = 0; }
    // The at() call throws once the path is used up, so IsValid has to be asked first.
    uint16_t CurrentLinkIndex() const override { return path_.at(at_); }
    // Handed out by reference so that tests can fill the map before a walk or inspect it
    // afterwards. Reset rewinds the path but leaves the map as it is.
    RestrictionMap& GetRestrictionMap() override { return map_; }

private:
    std::vector<uint16_t> path_;
    size_t at_ = 0;
    RestrictionMap map_;
};

class LinkCursorTest : public GraphTest {
protected:
    // The first node is the one under test; further nodes are link targets.
    NodeCursor Open(const std::vector<GraphNode>& nodes, bool additional = false) {
        // A fresh writer and an empty store list make the new level number 0 again. This destroys
        // the store of an earlier Open, so a test that opens twice must go on with the newest
        // cursor.
        writer_ = GraphWriter(512);
        levels_.stores.clear();
        for (const GraphNode& n : nodes) writer_.Add(n);
        GraphLevelFiles files = graphtest::WriteLevel(root_, writer_, false, false);
        // Has to be set before OpenLevel, which passes the description to the store's Open.
        files.additionalAttributes = additional;
        RoadGraphStore& store = OpenLevel(StoreKind::Paged, files);
        store.SetOptimizationStart(1000);
        return NodeCursor(&levels_, NodeRef{{0, 0}, -1, 0});
    }
    // Moves the caller's cursor to its end. The limit of 20 steps turns a walk that never ends
    // into a wrong list instead of a hanging test.
    std::vector<int> Visit(LinkCursor& c) {
        std::vector<int> seen;
        for (int steps = 0; c.IsValid() && steps < 20; c.Next(), ++steps) seen.push_back(c.GetIndex());
        return seen;
    }
    // The entry is the link by which the node was reached, or kNoEntry. Without a source the
    // cursor knows nothing of the path before that link.
    std::vector<int> Restricted(const NodeCursor& node, bool forward, int entry, int vehicle,
                                PathSource* source = nullptr) {
        LinkCursor c;
        c.ResetRestricted(node, forward, entry, vehicle, source);
        return Visit(c);
    }
    GraphWriter writer_;
};

TEST_F(LinkCursorTest, DirectionsEndTheRestrictedWalkForCars) {
    GraphNode n;
    n.links = {Link(1), Link(2), Link(3)};
    const NodeCursor node = Open({n});
    // Direction 1 is open forward only, 3 backward only, 2 both ways and 0 not at all. The
    // backward walk runs from the last link to the first, so it yields 2, 1 and ends at link 0.
    EXPECT_EQ(Restricted(node, true, LinkCursor::kNoEntry, 1), (std::vector<int>{0, 1}));
    EXPECT_EQ(Restricted(node, false, LinkCursor::kNoEntry, 1), (std::vector<int>{2, 1}));
    EXPECT_EQ(Restricted(node, true, LinkCursor::kNoEntry, 0), (std::vector<int>{0, 1}));
    // Other vehicle types skip the closed link and go on.
    GraphNode m;
    m.links = {Link(3), Link(0), Link(2), Link(1)};
    const NodeCursor other = Open({m});
    // Forward, links 0 (direction 3) and 1 (direction 0) are passed over. Backward, link 3
    // (direction 1) and link 1 drop out, which leaves 2, then 0.
    EXPECT_EQ(Restricted(other, true, LinkCursor::kNoEntry, 2), (std::vector<int>{2, 3}));
    EXPECT_EQ(Restricted(other, false, LinkCursor::kNoEntry, 2), (std::vector<int>{2, 0}));
    // Cars and the unrestricted type stop at once at a link closed in the travel direction.
    EXPECT_EQ(Restricted(other, true, LinkCursor::kNoEntry, 0), (std::vector<int>{}));
    EXPECT_EQ(Restricted(other, true, LinkCursor::kNoEntry, 1), (std::vector<int>{}));
}

TEST_F(LinkCursorTest, ResetVisitsEveryFollowingLink) {
    GraphNode n;
    n.links = {Link(0), Link(0), Link(0), Link(3), Link(0)};
    const NodeCursor node = Open({n});
    LinkCursor c;
    // Arguments are the node, the first link index and the vehicle type. Links closed by direction
    // 0 or 3 are still visited, since Reset applies no restrictions.
    c.Reset(node, 2, 1);
    EXPECT_EQ(Visit(c), (std::vector<int>{2, 3, 4}));
    // Index 5 equals the link count, one past the last link, and gives an invalid cursor.
    c.Reset(node, 5, 1);
    EXPECT_FALSE(c.IsValid());
}

TEST_F(LinkCursorTest, LinkFields) {
    GraphNode n;
    // The top bit of the length field is not part of the length: 0x8010 leaves 0x10 = 16 units of
    // 5, hence 80 below. The third attribute argument is the reverse index, the fourth the path
    // restriction flag.
    GraphLink a{1, {}, 0x8010, GraphLinkAttributes(2, 26, 5, true, true, 3), 1000};
    GraphLink b{1, {}, 7, GraphLinkAttributes(1, 18, 0, false, false, 7), 999};
    n.links = {a, b};
    GraphNode target;
    target.links = {Link(2)};
    const NodeCursor node = Open({n, target}, true);
    LinkCursor c;
    c.Reset(node, 0, 0);
    EXPECT_EQ(c.GetLength(), 80);
    EXPECT_EQ(c.GetClassAndFlags(), 24 | 0x20 | 0x100);  // class 26 reads as 24
    EXPECT_EQ(c.GetReverseIndex(), 5);
    EXPECT_TRUE(c.HasPathRestrictionFlag());
    EXPECT_TRUE(c.IsMergedLink());
    EXPECT_EQ(c.GetTargetRef(), (NodeRef{writer_.AddressOf(1), -1, 0}));
    EXPECT_EQ(c.GetTargetNodeNumber(), 1);
    EXPECT_EQ(c.GetAttributeBits(), 1u | 4u | (1u << 6));
    // The rewrite stays in the page buffer: the record now says 24.
    EXPECT_EQ((node.Position()->Record().LinkAttributes(0) >> 7) & 0x1F, 24);
    c.Next();
    EXPECT_EQ(c.GetLength(), 35);
    EXPECT_EQ(c.GetClassAndFlags(), 18 | 0x1000);
    EXPECT_EQ(c.GetAttributeBits(), 2u | (1u << 29));
    EXPECT_FALSE(c.IsMergedLink());
    EXPECT_FALSE(c.HasPathRestrictionFlag());
}

TEST_F(LinkCursorTest, TurnTable) {
    GraphNode n;
    n.links = {Link(2), Link(2), Link(2), Link(2)};
    n.hasTurnTable = true;
    // The low digit is the entry link 1, the high digit the exit link 2, so only the turn 1 to 2
    // is listed and 2 to 1 stays allowed. Turning back into the same link is prohibited without an
    // entry, as 3 to 3 shows, but 15 to 15 is not.
    n.turns = {0x21};
    const NodeCursor node = Open({n});
    struct Case {
        int entry, exit;
        bool prohibited;
    } cases[] = {{1, 2, true}, {2, 1, false}, {3, 3, true}, {0, 1, false}, {15, 15, false}, {1, 16, false}};
    for (const Case& c : cases) EXPECT_EQ(node.IsTurnProhibited(c.entry, c.exit), c.prohibited) << c.entry << c.exit;
    // Link 1 drops out as a turn back, link 2 by the table.
    EXPECT_EQ(Restricted(node, true, 1, 2), (std::vector<int>{0, 3}));
    // Walking backward swaps the roles: the entry 2 is where the turn ends, so link 1 is excluded
    // by the turn 1 to 2, and link 2 as a turn back.
    EXPECT_EQ(Restricted(node, false, 2, 2), (std::vector<int>{3, 0}));
    EXPECT_EQ(Restricted(node, true, 1, 9), (std::vector<int>{0, 1, 2, 3}));  // exempt
}

TEST_F(LinkCursorTest, ProhibitedManoeuvresByVehicleCode) {
    GraphNode n;
    n.links = {Link(2), Link(2), Link(2)};
    n.hasAttributeBlock = true;
    n.manoeuvres = {{15, {2, 0}}};  // entering by 0, leaving by 2, for code 15
    const NodeCursor node = Open({n});
    // Link 0 stays although it is the entry: this node has no turn table, and the manoeuvre names
    // link 2 alone.
    EXPECT_EQ(Restricted(node, true, 0, 5), (std::vector<int>{0, 1}));
    EXPECT_EQ(Restricted(node, true, 0, 2), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Restricted(node, true, 0, 12), (std::vector<int>{0, 1, 2}));
    AttributeBlock block = node.GetAttributeBlock();
    ASSERT_TRUE(block.IsValid());
    PathEntryIterator it = block.ProhibitedManoeuvres();
    ASSERT_TRUE(it.IsValid());
    // The iterator gives the same verdict as the walks above: type 5 is bound by code 15, type 2
    // is exempt.
    EXPECT_FALSE(it.IsExempt(5));
    EXPECT_TRUE(it.IsExempt(2));
}

TEST_F(LinkCursorTest, LongManoeuvresNeedThePath) {
    GraphNode n;
    n.links = {Link(2), Link(2), Link(2)};
    n.hasAttributeBlock = true;
    // Leaving by 2 after entering by 0 is prohibited when the path came 0, 1, 1.
    n.manoeuvres = {{0, {2, 0, 1, 1}}};
    const NodeCursor node = Open({n});
    ListPathSource matching({0, 1, 1});
    EXPECT_EQ(Restricted(node, true, 0, 2, &matching), (std::vector<int>{0, 1}));
    // Differs at the second link, so the manoeuvre does not apply.
    ListPathSource other({0, 2});
    EXPECT_EQ(Restricted(node, true, 0, 2, &other), (std::vector<int>{0, 1, 2}));
    // The path ends before the whole manoeuvre is matched, which counts as no match. The same
    // holds when there is no source at all.
    ListPathSource shortPath({0, 1});
    EXPECT_EQ(Restricted(node, true, 0, 2, &shortPath), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Restricted(node, true, 0, 2), (std::vector<int>{0, 1, 2}));
}

TEST_F(LinkCursorTest, MandatoryTurnsAndAccess) {
    GraphNode n;
    n.links = {Link(2), Link(2), Link(2), Link(2)};
    n.hasAttributeBlock = true;
    n.mandatoryTurns = {{0, {2, 0}}};              // from link 0 only link 2
    // A condition names the link, its value and the vehicle code: link 3 has value 1 for type 4,
    // link 1 has value 3 under code 0, which also reaches type 6 below.
    n.access = {GraphCondition(3, 1, 4), GraphCondition(1, 3, 0, 0, true)};
    const NodeCursor node = Open({n});
    EXPECT_EQ(Restricted(node, true, 0, 2), (std::vector<int>{2}));
    // The mandatory turn concerns entry 0 and plays no part here; links 1 and 3 fall to their
    // access values. Type 9 on the next line is held back by neither.
    EXPECT_EQ(Restricted(node, true, 1, 4), (std::vector<int>{0, 2}));
    EXPECT_EQ(Restricted(node, true, 1, 9), (std::vector<int>{0, 1, 2, 3}));
    LinkCursor c;
    c.Reset(node, 3, 4);
    EXPECT_EQ(c.GetAccessValue(), 1);
    c.Reset(node, 1, 6);
    EXPECT_EQ(c.GetAccessValue(), 3);
    c.Reset(node, 3, 6);
    EXPECT_EQ(c.GetAccessValue(), 0);
}

TEST_F(LinkCursorTest, DirectionConditions) {
    GraphNode n;
    n.links = {Link(2), Link(2), Link(1, 24)};
    n.hasAttributeBlock = true;
    // Link 0 gets direction 1 for code 2, link 1 direction 3 for code 6. Both links carry
    // direction 2 themselves, so a result of 1 or 3 must come from the block.
    n.directions = {GraphCondition(0, 1, 2), GraphCondition(1, 3, 6)};
    const NodeCursor node = Open({n});
    struct Case {
        int vehicle, link, direction;
    } cases[] = {
        {2, 0, 1},   // own condition
        {3, 0, 1},   // default of code 2 for types 2, 3, 4, 9
        {5, 0, 2},   // default not for type 5
        {6, 1, 3},   // own condition
        {1, 0, 2},   // cars read the link's bits
        {12, 0, 2},  // always both ways
        {9, 2, 2},   // class 24
        {3, 2, 1},   // block with section D: the link's bits
    };
    for (const Case& c : cases) {
        LinkCursor cursor;
        cursor.Reset(node, c.link, c.vehicle);
        EXPECT_EQ(cursor.GetDirection(), c.direction) << c.vehicle << " " << c.link;
    }
    GraphNode plain;
    plain.links = {Link(1, 24)};
    const NodeCursor noBlock = Open({plain});
    LinkCursor cursor;
    cursor.Reset(noBlock, 0, 3);
    // The same one-way class 24 link as link 2 above, but without an attribute block type 3 sees
    // it open both ways.
    EXPECT_EQ(cursor.GetDirection(), 2);
}

TEST_F(LinkCursorTest, RoadClassRules) {
    GraphNode n;
    n.links = {Link(2, 25), Link(2, 0), Link(2, 24), Link(1, 24), Link(2, 28), Link(2, 8)};
    const NodeCursor node = Open({n});
    // Class 24 open both ways is usable by everyone.
    EXPECT_EQ(Restricted(node, true, LinkCursor::kNoEntry, 2), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(Restricted(node, true, LinkCursor::kNoEntry, 3), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(Restricted(node, true, LinkCursor::kNoEntry, 9), (std::vector<int>{0, 2, 3, 4}));
}

TEST_F(LinkCursorTest, BackwardManoeuvresLeaveTheirContinuation) {
    // Node 0 links to node 1 by link 1; node 1 leads on by its link 0 to node 2.
    GraphNode a;
    a.links = {Link(2, 5, 1, 0), Link(2, 5, 2, 1)};
    // Reverse index 1: link 1 of node 1 is the one that leads back here.
    a.links[1].attributes = GraphLinkAttributes(2, 5, 1);
    a.hasAttributeBlock = true;
    // Leaving by 0 after entering by 1, with link 0 before that. The third link belongs to node 1,
    // so a backward walk at node 0 cannot decide the manoeuvre alone.
    a.manoeuvres = {{0, {0, 1, 0}}};
    GraphNode b;
    b.links = {Link(2, 5, 3, 2), Link(2, 5, 2, 0)};
    GraphNode c;
    c.links = {Link(2, 5, 3, 1)};
    const NodeCursor node = Open({a, b, c});
    ListPathSource source({});
    // Link 1 is still offered, because the prohibition is complete only one link further on.
    EXPECT_EQ(Restricted(node, false, 0, 2, &source), (std::vector<int>{1, 0}));
    const RestrictionMap& map = source.GetRestrictionMap();
    ASSERT_EQ(map.size(), 1u);
    // The entry is filed under the node that the outstanding link leads to: link 1 to node 1, then
    // its link 0 to node 2.
    EXPECT_EQ(map.begin()->first, writer_.AddressOf(2));
    EXPECT_EQ(map.begin()->second, (std::vector<uint16_t>{0, 1, 0}));
}

TEST_F(LinkCursorTest, PathRestrictionFlagConsultsTheMap) {
    GraphNode a;
    a.links = {Link(2, 5, 1, 1), Link(2, 5, 2, 1)};
    // Both links lead to node 1, but only this one carries the flag, so link 0 stays in the walk
    // whatever the map holds.
    a.links[1].attributes = GraphLinkAttributes(2, 5, 0, true);
    GraphNode b;
    b.links = {Link(2)};
    const NodeCursor node = Open({a, b});
    ListPathSource source({4, 5});
    // The list is a link index followed by the path back: link 1 to node 1 is barred after 4, 5. A
    // path of 4, 6 does not match and link 1 returns.
    source.GetRestrictionMap().emplace(writer_.AddressOf(1), std::vector<uint16_t>{1, 4, 5});
    EXPECT_EQ(Restricted(node, false, LinkCursor::kNoEntry, 2, &source), (std::vector<int>{0}));
    ListPathSource otherPath({4, 6});
    otherPath.GetRestrictionMap().emplace(writer_.AddressOf(1), std::vector<uint16_t>{1, 4, 5});
    EXPECT_EQ(Restricted(node, false, LinkCursor::kNoEntry, 2, &otherPath), (std::vector<int>{1, 0}));
    // A forward walk leaves the map aside, even with the matching path.
    EXPECT_EQ(Restricted(node, true, LinkCursor::kNoEntry, 2, &source), (std::vector<int>{0, 1}));
}

TEST_F(LinkCursorTest, ReadingATargetOnAnotherPageKeepsTheCursorOnItsNode) {
    // Node 0 on page 0, node 1 on page 1; a cache of one page serves both in turn.
    GraphNode a;
    a.links = {Link(2, 5, 1, 1), Link(2, 5, 2, 1)};
    a.links[1].lengthField = 33;
    GraphNode b;
    b.links = {Link(2, 5, 1, 0)};
    b.links[0].lengthField = 99;
    b.newPage = true;
    writer_ = GraphWriter(512);
    levels_.stores.clear();
    writer_.Add(a);
    writer_.Add(b);
    // Opened by hand because Open uses the default cache size, while this test needs the smallest
    // cache.
    OpenLevel(StoreKind::Paged, graphtest::WriteLevel(root_, writer_, false, false), 0);
    // If both nodes shared a page, the test would pass without ever exchanging the buffer.
    ASSERT_EQ(writer_.AddressOf(1).page, 1);
    const NodeCursor node(&levels_, NodeRef{{0, 0}, -1, 0});
    LinkCursor c;
    c.Reset(node, 0, 0);
    // Reading the target's number brings page 1 into the single buffer, so the following Next and
    // GetLength must fetch page 0 again.
    EXPECT_EQ(c.GetTargetNodeNumber(), 1);
    c.Next();
    EXPECT_EQ(c.GetLength(), 33 * 5);
    EXPECT_EQ(node.GetNodeNumber(), 0);
}

TEST_F(LinkCursorTest, NodeCursorMovesAlongLinks) {
    GraphNode a;
    a.links = {Link(2, 5, 1, 1)};
    GraphNode b;
    b.links = {Link(2, 5, 1, 0)};
    NodeCursor node = Open({a, b});
    LinkCursor c;
    c.Reset(node, 0, 0);
    node.MoveToLinkTarget(c);
    EXPECT_EQ(node.GetNodeNumber(), 1);
    EXPECT_EQ(node.GetNodeRef(), (NodeRef{writer_.AddressOf(1), -1, 0}));
    // Node 1 is the last one, so stepping on invalidates the cursor and its number becomes -1.
    node.Next();
    EXPECT_FALSE(node.IsValid());
    EXPECT_EQ(node.GetNodeNumber(), -1);
    // Inclusive end test of MoveTo against the strict one of creation.
    const GraphAddress end{writer_.LastPage(), writer_.LastOffset()};
    node.MoveTo(NodeRef{end, -1, 0});
    EXPECT_TRUE(node.IsValid());
    EXPECT_FALSE(NodeCursor(&levels_, NodeRef{end, -1, 0}).IsValid());
    node.MoveTo(NodeRef{{0, 0}, -1, 3});  // a level without store
    EXPECT_FALSE(node.IsValid());
    EXPECT_FALSE(node.HasLinks());
    LinkCursor none;
    // Resetting on an invalid node yields an invalid cursor whose length reads 0.
    none.ResetRestricted(node, true, 0, 1, nullptr);
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.GetLength(), 0);
}

}  // namespace
