// Route snapshots: items, attribute words, junction links and their shapes, clones.
#include "engine/routing/result/StoredRouteIterator.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A source route of three items; the second has one passable and one forbidden link.
class SourceRoute final : public IRouteIterator {
public:
    // Item i has link 10 + i, x = i, length 100 * (i + 1) and time 10 * (i + 1), so the last one
    // is link 12 with length 300. The attribute words share one high bit and carry the index in
    // the low bits.
    SourceRoute() {
        for (int32_t i = 0; i < 3; ++i) {
            RouteElement e;
            e.linkId = 10 + i;
            e.position = {static_cast<float>(i), 0.0f};
            e.length = 100 * (i + 1);
            e.time = 10 * (i + 1);
            e.attributes = 0x08000000u | static_cast<uint32_t>(i);
            items_.push_back(e);
            shapes_[{e.linkId, e.position.x}] = {e.position, {e.position.x + 1.0f, 0.0f}};
        }
        allowed_.linkId = 50;
        allowed_.position = {1.0f, 1.0f};
        forbidden_.linkId = 51;
        forbidden_.position = {1.0f, -1.0f};
        // Shapes are keyed by link id and x alone. Both junction links lie at x = 1, and their ids
        // keep them apart.
        shapes_[{50, 1.0f}] = {{1.0f, 1.0f}, {1.0f, 2.0f}};
        shapes_[{51, 1.0f}] = {{1.0f, -1.0f}, {1.0f, -2.0f}};
    }
    // Moves first, then reports whether the new place is valid. The index is not clamped: one step
    // past the end is 3, and one Previous() leads back to item 2.
    bool Next() override { return ++index_, IsValid(); }
    // Outside the route this points to an empty element, so callers may read it without a null
    // check.
    const RouteElement* Current() override { return IsValid() ? &items_[static_cast<size_t>(index_)] : &empty_; }
    bool IsValid() const override { return index_ >= 0 && index_ < 3; }
    void GetJunctionLinks(std::list<SideRoadEntry>& allowed, std::list<SideRoadEntry>& forbidden) override {
        // Clearing comes before the early return, so an item without a junction also empties lists
        // that were filled before.
        allowed.clear();
        forbidden.clear();
        if (index_ != 1) return;
        allowed.push_back(allowed_);
        forbidden.push_back(forbidden_);
    }
    bool GetShape(const RouteShapeKey& key, std::vector<GeoPoint>& out) override {
        // The exact float comparison works because the x values are small whole numbers. On a
        // miss, out keeps its old content.
        const auto it = shapes_.find({key.linkId, key.point.x});
        if (it == shapes_.end()) return false;
        out = it->second;
        return true;
    }
    // Neither this nor Clone() yields an iterator, so a snapshot has to be gathered through the
    // other methods.
    RouteIteratorPtr CreateIterator() override { return {}; }
    RouteIteratorPtr Clone() override { return {}; }
    bool Previous() override { return --index_, IsValid(); }
    int Count() const override { return 3; }
    const RouteElement* PeekNext() override { return &empty_; }

private:
    std::vector<RouteElement> items_;
    std::map<std::pair<int32_t, float>, std::vector<GeoPoint>> shapes_;
    SideRoadEntry allowed_;
    SideRoadEntry forbidden_;
    RouteElement empty_;
    // Starts on the first item; no Next() is needed before the first read.
    int index_ = 0;
};

TEST(StoredRouteIteratorTest, CopiesItemsWithAttributeWordsAndSurvivesTheSource) {
    // The only handle to the source is a temporary, so the test itself does not keep the source
    // alive.
    RouteIteratorPtr stored = StoredRouteIterator::Create(RouteIteratorPtr(new SourceRoute()));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Count(), 3);
    std::vector<int32_t> links;
    for (; stored->IsValid(); stored->Next()) {
        links.push_back(stored->Current()->linkId);
        EXPECT_EQ(stored->Current()->attributes & 0x08000000u, 0x08000000u);
    }
    EXPECT_EQ(links, (std::vector<int32_t>{10, 11, 12}));
    EXPECT_EQ(stored->Current()->linkId, 0);
    EXPECT_EQ(stored->PeekNext()->linkId, 0);
    // The loop stopped one place past the end, so a single step back must reach the last item.
    ASSERT_TRUE(stored->Previous());
    EXPECT_EQ(stored->Current()->linkId, 12);
    EXPECT_EQ(stored->Current()->length, 300);
}

TEST(StoredRouteIteratorTest, JunctionLinksShapesAndClones) {
    RouteIteratorPtr stored = StoredRouteIterator::Create(RouteIteratorPtr(new SourceRoute()));
    // Begins with a leftover entry, which the call on the first item must remove, as that item has
    // no junction.
    std::list<SideRoadEntry> allowed{SideRoadEntry{}};
    std::list<SideRoadEntry> forbidden;
    stored->GetJunctionLinks(allowed, forbidden);
    EXPECT_TRUE(allowed.empty());
    ASSERT_TRUE(stored->Next());
    stored->GetJunctionLinks(allowed, forbidden);
    ASSERT_EQ(allowed.size(), 1u);
    ASSERT_EQ(forbidden.size(), 1u);
    EXPECT_EQ(forbidden.front().linkId, 51);

    std::vector<GeoPoint> shape;
    // Link 50 is not an item of the route but a junction link of the second one; its shape must
    // have been stored too.
    ASSERT_TRUE(stored->GetShape({{1.0f, 1.0f}, 50}, shape));
    EXPECT_EQ(shape, (std::vector<GeoPoint>{{1.0f, 1.0f}, {1.0f, 2.0f}}));
    ASSERT_TRUE(stored->GetShape({{2.0f, 0.0f}, 12}, shape));  // found forwards
    EXPECT_EQ(shape.front(), (GeoPoint{2.0f, 0.0f}));
    EXPECT_FALSE(stored->GetShape({{5.0f, 0.0f}, 12}, shape));  // right link, other position

    // Clone() keeps the current place (link 11), while CreateIterator() begins again at link 10.
    const RouteIteratorPtr clone = stored->Clone();
    const RouteIteratorPtr start = stored->CreateIterator();
    EXPECT_EQ(clone->Current(), stored->Current());  // the same shared element
    EXPECT_EQ(start->Current()->linkId, 10);
    // Dropping the original checks that the clone holds its own share of the elements.
    stored = nullptr;
    EXPECT_EQ(clone->Current()->linkId, 11);

    // Past the end the search runs backwards from the last element.
    while (clone->Next()) {
    }
    ASSERT_TRUE(clone->GetShape({{0.0f, 0.0f}, 10}, shape));
}

TEST(StoredRouteIteratorTest, EmptySources) {
    const RouteIteratorPtr none = StoredRouteIterator::Create(RouteIteratorPtr());
    // No source at all counts as -1, unlike a source with nothing left, which counts as 0 below.
    EXPECT_EQ(none->Count(), -1);
    EXPECT_FALSE(none->IsValid());
    std::vector<GeoPoint> shape;
    EXPECT_FALSE(none->GetShape({{0.0f, 0.0f}, 0}, shape));

    auto source = std::make_unique<SourceRoute>();
    // Runs the source past its last item. The snapshot is expected to be empty, so it takes items
    // from the source's current place onwards and does not rewind.
    while (source->Next()) {
    }
    const RouteIteratorPtr empty = StoredRouteIterator::Create(RouteIteratorPtr(source.release()));
    EXPECT_EQ(empty->Count(), 0);
    EXPECT_FALSE(empty->IsValid());
    EXPECT_EQ(empty->Current()->linkId, 0);
    EXPECT_EQ(empty->Current()->attributes, 0u);
}

}  // namespace
