/*
 * Checks how map shapes convert, own and lend their data, and which elements the filtered
 * iterators let through. The first two tests build their values by hand. The map tests write roads
 * through the fixture, open the database and then query it, so roads have to be added before
 * Open() is used. TypeOf decodes a shape's raw attribute bytes, which lets owned shapes be checked
 * by the fields of their record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/addressdb/elements/FilteredElementIterator.h"
#include "engine/mapdb/database/MapShapeView.h"
#include "engine/mapdb/database/OwnedMapShape.h"
#include "engine/mapdb/elements/ElementShape.h"
#include "engine/mapdb/elements/ElementType.h"
#include "engine/mapdb/overlay/IMapShape.h"
#include "tests/engine/addressdb/StreetMapTestBase.h"

namespace {

ElementType TypeOf(const IMapShape& shape) { return ElementType::FromBytes(shape.GetAttributes()); }

TEST(ElementShapeTest, MicroDegreesBecomeDegrees) {
    // Micro-degrees are divided by a million: 13400000 becomes 13.4. The result is inexact in
    // binary, hence the tolerant float comparison.
    const GeoPoint p = GeoPointMicro{13400000, 52500000}.ToGeoPoint();
    EXPECT_FLOAT_EQ(p.x, 13.4f);
    EXPECT_FLOAT_EQ(p.y, 52.5f);
}

TEST(ElementShapeTest, OwnedCopyOfAShapeWithoutAttributesGetsTheDefaultRecord) {
    std::vector<GeoPointMicro> points{{1, 2}, {3, 4}};
    ElementShape source;
    // The source has no attribute bytes and only points into the vector, so the copy must supply a
    // record itself and duplicate both points.
    source.SetView(nullptr, points.data(), 2, 42, {1, 2, 3, 4});
    const OwnedMapShape owned(source);
    const ElementType type = TypeOf(owned);
    EXPECT_EQ(type.flags, 0xFFFFFFFFu);
    EXPECT_EQ(type.dataOffset, 0u);
    EXPECT_EQ(type.typeCode, 0);
    EXPECT_EQ(type.reserved, 0);
    EXPECT_EQ(type.letter, 0);
    EXPECT_EQ(type.nameRef, 0);
    EXPECT_EQ(owned.GetId(), 42);
    ASSERT_EQ(owned.GetPointCount(), 2);
    // The copy owns its points: changing the source's buffer does not reach it.
    points[1] = {9, 9};
    EXPECT_EQ(*owned.GetPoint(1), (GeoPointMicro{3, 4}));
}

class ElementShapeMapTest : public StreetMapTestBase {};

TEST_F(ElementShapeMapTest, UnknownElementGivesAnEmptyOwnedShapeWithTheDefaultRecord) {
    Road("~Lindenweg", {{0, 0}, {100, 0}});
    // The map holds a single road, so 5000 names no element. The answer is still an object, so
    // callers have to tell a miss by id -1 or by zero points, not by a null pointer.
    const IMapShapePtr shape = Open().GetShape(5000);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetId(), -1);
    EXPECT_EQ(shape->GetPointCount(), 0);
    EXPECT_EQ(TypeOf(*shape).flags, 0xFFFFFFFFu);
    EXPECT_EQ(Open().ReadElementType(5000).flags, 0xFFFFFFFFu);
}

TEST_F(ElementShapeMapTest, DestroyingAViewLeavesTheResultSetsShapeIntact) {
    const int32_t id = Road("~Lindenweg", {{0, 0}, {100, 0}});
    const GeoRectMicro rect{Micro(0, 0).x, Micro(0, 0).y, Micro(100, 0).x, Micro(100, 0).y};
    FilteredElementIterator it = TypeRangeIterator(Open(), rect, 0, 2000);
    while (it.IsValid() && it.CurrentShape()->GetId() != id) it.Advance();
    ASSERT_TRUE(it.IsValid());
    // The pointer is taken before the view exists and read after the view is gone. The iterator
    // stays where it is, so only the view's destructor could disturb the points and the record.
    const ElementShape* shape = it.CurrentShape();
    { MapShapeView view(shape); }
    ASSERT_EQ(shape->GetPointCount(), 2u);
    EXPECT_EQ(shape->GetPoints()[1], Micro(100, 0));
    EXPECT_EQ(shape->GetElementType().typeCode, 1050);
}

TEST_F(ElementShapeMapTest, EdgeTouchIsMetByEveryFilteredIteratorButDoesNotIntersect) {
    const int32_t id = Road("~Lindenweg", {{0, 0}, {100, 50}}, 1050, 3);
    MapDatabase& db = Open();
    // Shares only the element box's east edge.
    const GeoRectMicro rect{Micro(100, 0).x, Micro(100, 0).y, Micro(300, 0).x, Micro(300, 50).y};
    // Whether the iterator yields the element; intersects receives the view's own test.
    bool intersects = true;
    // The iterator comes in by value, so each call walks its own copy. A miss leaves intersects as
    // it was; its starting value of true means the first false below must come from a real test.
    const auto finds = [id, &rect, &intersects](FilteredElementIterator it) {
        for (; it.IsValid(); it.Advance()) {
            if (it.CurrentShape()->GetId() != id) continue;
            intersects = it.Current()->Intersects(rect);
            return true;
        }
        return false;
    };
    EXPECT_TRUE(finds(ClassAndShapeIterator(db, rect, 3, 1)));
    EXPECT_FALSE(intersects);
    EXPECT_TRUE(finds(ClassAndTypeIterator(db, rect, 3, 1091)));
    EXPECT_TRUE(finds(TypeRangeIterator(db, rect, 1000, 1091)));
    EXPECT_FALSE(intersects);
    // Each attribute test also excludes.
    EXPECT_FALSE(finds(ClassAndShapeIterator(db, rect, 3, 0)));
    EXPECT_FALSE(finds(ClassAndTypeIterator(db, rect, 4, 1091)));
    // The road has type 1050, so a limit of 1049 shuts it out while 1091 above lets it in.
    EXPECT_FALSE(finds(ClassAndTypeIterator(db, rect, 3, 1049)));
    // The range excludes its upper end: 1000 to 1050 misses type 1050. The next line puts the
    // lower end just above the type.
    EXPECT_FALSE(finds(TypeRangeIterator(db, rect, 1000, 1050)));
    EXPECT_FALSE(finds(TypeRangeIterator(db, rect, 1051, 1091)));
}

}  // namespace
