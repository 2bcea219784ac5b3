// The POI warner's search areas over a mini map with elements of classes 610 and 620.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/routing/location/IServerObject.h"
#include "engine/routing/poiwarner/POIWarningAreaTable.h"
#include "tests/engine/routing/nearby/NearbyFixture.h"
#include "tests/support/StubMapElement.h"

namespace {

// A stub element with a box of its own, from which an element area takes its rectangle.
class BoxedElement final : public testsupport::StubMapElement {
public:
    BoxedElement(int32_t id, uint16_t typeCode, GeoRect box) : StubMapElement(id, typeCode), box_(box) {}
    GeoRect GetBounds() const override { return box_; }

private:
    GeoRect box_;
};

// One rectangle query as the map received it; the class range includes both ends.
struct MapQuery {
    GeoRect rect;
    int32_t first;
    int32_t last;
};

// Answers rectangle queries with the elements whose class lies in the range, and records them.
class MiniMap final : public IServerObject {
public:
    // Elements 1 to 3 are points that searches may find. Element 40 serves as the area's own
    // element: its class 1001 lies outside the ranges searched here, and its box is wide but very
    // flat.
    MiniMap() {
        Add(new BoxedElement(1, 610, GeoRect{8.0f, 47.0f, 8.0f, 47.0f}));
        Add(new BoxedElement(2, 620, GeoRect{8.1f, 47.1f, 8.1f, 47.1f}));
        Add(new BoxedElement(3, 615, GeoRect{8.2f, 47.2f, 8.2f, 47.2f}));
        Add(new BoxedElement(40, 1001, GeoRect{8.0f, 47.0f, 8.5f, 47.001f}));
    }
    std::unique_ptr<IServerObject> Clone() const override { return nullptr; }
    IMapElementPtr GetElement(int32_t id) override {
        const auto it = elements_.find(id);
        return it != elements_.end() ? it->second : IMapElementPtr();
    }
    // The rectangle is recorded but does not filter, so results depend on the class range alone
    // and rectangles have to be checked on the area itself. Hits come in ascending id order
    // because the map is sorted by id.
    IElementIteratorPtr GetElementsInRect(const GeoRect& rect, int32_t first, int32_t last) override {
        queries.push_back({rect, first, last});
        std::vector<IMapElementPtr> found;
        for (const auto& [id, element] : elements_) {
            if (element->GetTypeCode() >= first && element->GetTypeCode() <= last) found.push_back(element);
        }
        return IElementIteratorPtr(new nearbytest::ListIterator(found));
    }
    GeoRect GetBounds() override { return {}; }
    bool GetShape(IMapElement&, std::vector<GeoPoint>&) override { return false; }
    bool GetPointList(IMapElement&, std::vector<GeoPoint>&) override { return false; }

    std::vector<MapQuery> queries;

private:
    // The smart pointer takes over the raw element here; callers pass a fresh one and must not
    // delete it.
    void Add(IMapElement* element) { elements_.emplace(element->GetId(), IMapElementPtr(element)); }
    std::map<int32_t, IMapElementPtr> elements_;
};

std::vector<int32_t> IdsOf(const POIWarningArea& area) {
    std::vector<int32_t> ids;
    for (const IMapElementPtr& element : area.elements) ids.push_back(element->GetId());
    return ids;
}

TEST(POIWarningAreaTable, IndexesOutsideTheTableAreIgnored) {
    POIWarningAreaTable table;
    MiniMap map;
    // The table has five areas, 0 to 4, so these are the nearest invalid indexes on either side.
    for (const int index : {-1, 5}) {
        table.SetRectangleArea(8.0f, 47.0f, 9.0f, 48.0f, index);
        table.SetElementArea(40, index);
        table.SetAreaActive(index, true);
        table.LoadArea(index, &map, 0.01f, {610}, false);
        EXPECT_FALSE(table.MoveArea(40, index));
        EXPECT_EQ(table.GetArea(index), nullptr);
    }
    // The map passed to LoadArea was usable, so the missing queries show that the index is checked
    // before the search.
    EXPECT_TRUE(map.queries.empty());
    EXPECT_EQ(table.FindArea(40), -1);
    EXPECT_EQ(table.FindArea(-1), -1);
}

TEST(POIWarningAreaTable, FindAndMoveSwapAreas) {
    POIWarningAreaTable table;
    table.SetRectangleArea(1.0f, 2.0f, 3.0f, 4.0f, 0);
    table.SetElementArea(40, 3);
    EXPECT_EQ(table.FindArea(40), 3);
    EXPECT_EQ(table.FindArea(-1), -1);  // the rectangle area has no element
    // Moving exchanges the two places: element 40 goes from 3 to 0, and the rectangle that was in
    // 0 turns up in 3 instead of being lost.
    EXPECT_TRUE(table.MoveArea(40, 0));
    EXPECT_EQ(table.FindArea(40), 0);
    EXPECT_TRUE(table.GetArea(3)->rectangleMode);
    EXPECT_EQ(table.GetArea(3)->rect, (GeoRect{1.0f, 2.0f, 3.0f, 4.0f}));
    table.SetAreaActive(0, false);
    // A switched-off area is skipped by the search, and since MoveArea has to find the element
    // first, it fails as well.
    EXPECT_EQ(table.FindArea(40), -1);
    EXPECT_FALSE(table.MoveArea(40, 1));
}

TEST(POIWarningAreaTable, ElementAreaGrowsByTheMarginAndLoadsOnce) {
    POIWarningAreaTable table;
    MiniMap map;
    table.SetElementArea(40, 1);
    table.LoadArea(1, &map, 0.01f, {610, 620}, false);
    const POIWarningArea& area = *table.GetArea(1);
    // 0.5 wide stays, 0.001 high is first widened by the margin on both sides; then the
    // whole box grows by the margin.
    EXPECT_NEAR(area.rect.x0, 7.99f, 1e-5f);
    EXPECT_NEAR(area.rect.x1, 8.51f, 1e-5f);
    // In height 47.0 - 0.01 - 0.01 = 46.98 and 47.001 + 0.01 + 0.01 = 47.021, while in width the
    // margin counts once: 8.0 - 0.01 = 7.99.
    EXPECT_NEAR(area.rect.y0, 46.98f, 1e-4f);
    EXPECT_NEAR(area.rect.y1, 47.021f, 1e-4f);
    EXPECT_TRUE(area.loaded);
    EXPECT_EQ(IdsOf(area), (std::vector<int32_t>{1, 2}));
    // Without ranges each id is a query of its own, with the same class as first and last.
    ASSERT_EQ(map.queries.size(), 2u);
    EXPECT_EQ(map.queries[0].first, 610);
    EXPECT_EQ(map.queries[0].last, 610);

    table.LoadArea(1, &map, 0.01f, {610}, false);
    // A loaded area is not searched again, even with another id list. Setting the area anew drops
    // its elements and the loaded mark, which allows the third query below.
    EXPECT_EQ(map.queries.size(), 2u);
    table.SetElementArea(40, 1);
    EXPECT_TRUE(table.GetArea(1)->elements.empty());
    table.LoadArea(1, &map, 0.01f, {610}, false);
    EXPECT_EQ(map.queries.size(), 3u);
}

TEST(POIWarningAreaTable, RangesComeInPairsWithALastUnpairedId) {
    POIWarningAreaTable table;
    MiniMap map;
    // The corners are given in reverse; the table sorts them so that x0 <= x1 and y0 <= y1.
    table.SetRectangleArea(9.0f, 48.0f, 8.0f, 47.0f, 2);
    // The second id of a pair is the first class no longer wanted: 600 and 616 search 600 to 615.
    // The leftover 620 searches just itself.
    table.LoadArea(2, &map, 0.01f, {600, 616, 620}, true);
    const POIWarningArea& area = *table.GetArea(2);
    EXPECT_EQ(area.rect, (GeoRect{8.0f, 47.0f, 9.0f, 48.0f}));  // a rectangle is not grown
    ASSERT_EQ(map.queries.size(), 2u);
    EXPECT_EQ(map.queries[0].first, 600);
    EXPECT_EQ(map.queries[0].last, 615);
    EXPECT_EQ(map.queries[1].first, 620);
    EXPECT_EQ(map.queries[1].last, 620);
    // Elements follow the order of the queries: 1 and 3 from the first range, then 2.
    EXPECT_EQ(IdsOf(area), (std::vector<int32_t>{1, 3, 2}));
}

TEST(POIWarningAreaTable, InactiveAreasAndEmptyRectanglesFindNothing) {
    POIWarningAreaTable table;
    MiniMap map;
    table.SetRectangleArea(8.0f, 47.0f, 9.0f, 48.0f, 0);
    table.SetAreaActive(0, false);
    table.LoadArea(0, &map, 0.0f, {610}, false);
    // An inactive area stays unloaded, so it can still be loaded once it is switched on.
    EXPECT_FALSE(table.GetArea(0)->loaded);
    table.SetRectangleArea(0.0f, 0.0f, 0.0f, 0.0f, 1);
    table.LoadArea(1, &map, 0.0f, {610}, false);
    // An all-zero rectangle counts as loaded without asking the map, and so does an area loaded
    // with no map at all, so neither is tried again.
    EXPECT_TRUE(table.GetArea(1)->loaded);
    table.SetRectangleArea(8.0f, 47.0f, 9.0f, 48.0f, 4);
    table.LoadArea(4, nullptr, 0.0f, {610}, false);
    EXPECT_TRUE(table.GetArea(4)->loaded);
    EXPECT_TRUE(map.queries.empty());
}

}  // namespace
