/*
 * Compares the neighbour cache with the element store's own rectangle query on a large random map.
 * For each rectangle the expected leaves and elements are derived from the store, then the cache
 * is asked first for the leaves and next for the candidates in each leaf. Leaves are compared in
 * order, elements as sets, so the order inside a leaf does not matter.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "engine/addressdb/elements/NeighbourPageCache.h"
#include "engine/mapdb/database/ElementCursor.h"
#include "engine/mapdb/elements/ElementResultSet.h"
#include "engine/mapdb/elements/ElementStore.h"
#include "tests/engine/addressdb/StreetMapTestBase.h"

namespace {

class NeighbourPageCacheTest : public StreetMapTestBase {};

using Found = std::set<std::tuple<int32_t, int, int32_t, int32_t, int32_t, int32_t>>;

// Over an index several levels deep, every rectangle (inside, straddling and outside the map,
// small and wide) gives the leaves and the kept elements the store's own query gives.
TEST_F(NeighbourPageCacheTest, AnswersAsTheStoresRectangleQuery) {
    // More leaves than one internal page of 2048 bytes can list.
    std::mt19937 random(11);
    for (int i = 0; i < 14000; ++i) {
        const int32_t x = static_cast<int32_t>(random() % 20000);
        const int32_t y = static_cast<int32_t>(random() % 20000);
        const int32_t dx = static_cast<int32_t>(random() % 300);
        const int32_t dy = static_cast<int32_t>(random() % 300) - 150;
        const uint8_t roadClass = static_cast<uint8_t>(random() % 3);
        Road(i % 2 == 0 ? "~Ahornweg" : "", {{x, y}, {x + dx / 2, y + dy}, {x + dx, y}},
             static_cast<uint16_t>(1000 + random() % 100), roadClass);
    }
    ElementStore& store = Open().GetElementStore();
    ASSERT_GT(store.GetRootPage(), store.GetLastLeafPage() + 1);  // more than the root above the leaves

    // A value of zero or more keeps an element and is handed on with the candidate; a negative
    // value drops it. The same function filters the expected side, so both sides select alike.
    const auto test = [](const ElementType& record) { return record.reserved == 1 ? record.typeCode : -1; };
    // One cache serves all the queries, so a leaf met again must still be answered for the new
    // rectangle and not for the one that first asked for it.
    NeighbourPageCache cache(store, test);
    size_t kept = 0;
    for (int q = 0; q < 200; ++q) {
        // Every tenth query may be up to 199999 wide, the others stay below 6000.
        const int32_t w = static_cast<int32_t>(random() % (q % 10 == 0 ? 200000 : 6000));
        const int32_t h = static_cast<int32_t>(random() % 6000);
        // Corners range from 2000 units before kX to 22000 beyond it (240000 / 10 = 24000), while
        // roads start within 20000 units. Some rectangles therefore lie partly or wholly off the
        // map.
        const int32_t x = (kX - 2000) * 10 + static_cast<int32_t>(random() % 240000);
        const int32_t y = (kY - 2000) * 10 + static_cast<int32_t>(random() % 240000);
        const GeoRectMicro rect{x, y, x + w, y + h};

        std::vector<uint32_t> expectedLeaves;
        Found expected;
        const std::unique_ptr<ElementResultSet> set = store.QueryRect(rect);
        ASSERT_NE(set, nullptr);
        for (int i = 0; i < set->GetCount(); ++i) {
            // The leaf page is the id without its low 7 bits: id 300 gives page 2, entry 44. Only
            // the last page is compared, so repeats collapse because the elements of one page
            // follow each other.
            const uint32_t page = static_cast<uint32_t>(set->GetElementId(i)) >> 7;
            if (expectedLeaves.empty() || expectedLeaves.back() != page) expectedLeaves.push_back(page);
            const uint8_t* bytes = set->GetElementType(i);
            if (bytes == nullptr || test(ElementType::FromBytes(bytes)) < 0) continue;
            const ElementShape* shape = set->GetElement(i);
            // The element's own box is tested again here, so the expected set does not depend on
            // how exactly the store's query cuts at the rectangle.
            if (shape == nullptr || !ElementCursor::Meets(shape->GetRect(), rect)) continue;
            const GeoRectMicro& b = shape->GetRect();
            expected.emplace(shape->GetId(), test(ElementType::FromBytes(bytes)), b.x0, b.y0, b.x1, b.y1);
        }

        std::vector<uint32_t> leaves;
        cache.LeavesMeeting(rect, leaves);
        EXPECT_EQ(leaves, expectedLeaves) << "query " << q;
        Found found;
        for (const uint32_t leaf : leaves) {
            cache.ForEachMeeting(leaf, rect, [&](NeighbourPageCache::Candidate& c) {
                found.emplace(c.id, c.value, c.box.x0, c.box.y0, c.box.x1, c.box.y1);
            });
        }
        EXPECT_EQ(found, expected) << "query " << q;
        kept += expected.size();
    }
    // Guards against a hollow success: if nearly all queries came back empty, the comparisons
    // above would agree without proving much.
    EXPECT_GT(kept, 500u);
}

}  // namespace
