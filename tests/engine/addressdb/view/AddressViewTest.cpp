/*
 * Checks how an address view turns city and street entries into places, elements, house number
 * positions and crossings. The fixture lays out four roads that meet at known points, and
 * WriteStreetFiles() describes the streets they form in the linked lists of the street files. A
 * test adds its extra records and files first, then opens the map and only then creates the view.
 * Queries report in two ways: the return value tells whether the data could be read, and the found
 * argument whether the street, place or pair is listed.
 */
#include "engine/addressdb/view/AddressViewImpl.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/addressdb/streetquery/StreetPositionResult.h"
#include "engine/addressdb/streetresults/Street.h"
#include "engine/addressdb/view/PlaceObject.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "tests/engine/addressdb/AddressMapFixture.h"
#include "tests/support/writers/AreaRecordsWriter.h"
#include "tests/support/writers/CrossingRecordWriter.h"
#include "tests/support/writers/HouseNumberFilesWriter.h"
#include "tests/support/writers/HouseNumberRecordWriter.h"
#include "tests/support/writers/PackedIdListWriter.h"
#include "tests/support/writers/StreetIndexTableWriter.h"
#include "tests/support/writers/StreetListWriter.h"

namespace {

using testsupport::CrossingPoint;
using testsupport::ElementDef;
using testsupport::StreetListWriter;

// Street records of the street files: 0 "Lindenweg" (elements a, b in area 1, house numbers
// 2, 4, 6 there), 1 "Ring" (element r, crossing street 0 where a ends), 2 "Gasse" (crossing
// street 0 by a point valid only for the other order), 3 with no lists.
class AddressViewTest : public AddressMapFixture {
protected:
    // The roads are added before anything else because WriteStreetFiles() and the tests build
    // their records from the element numbers returned here.
    void SetUp() override {
        AddressMapFixture::SetUp();
        const int32_t linden = map_.names.Add("~Lindenweg");
        const int32_t ring = map_.names.Add("~Ring");
        // a and b form one straight line of the same name. r leaves it at their common point
        // 852100, which is where a ends.
        a_ = Road(linden, {{852000, 4951500}, {852100, 4951500}});
        b_ = Road(linden, {{852100, 4951500}, {852200, 4951500}});
        r_ = Road(ring, {{852100, 4951500}, {852100, 4951600}});
        // Runs from a's last point back to its first: meets a at both ends.
        loop_ = Road(ring, {{852100, 4951500}, {852050, 4951550}, {852000, 4951500}});
    }

    // The points are in file units, a tenth as fine as the micro degrees of the view's rectangles:
    // 852000 becomes 8520000.
    int32_t Road(int32_t name, const std::vector<std::pair<int32_t, int32_t>>& points) {
        ElementDef e = testsupport::Polyline(points, 1010);
        e.nameRef = name;
        return map_.Add(e);
    }

    // Writes the street files; pairs are the crossing points of streets 0 and 1.
    void WriteStreetFiles(const std::vector<std::pair<int32_t, int32_t>>& pairs) {
        using namespace testsupport;
        // The lists are written from the inside out. Add() returns the reference that the next
        // outer list stores, so representatives come before areas, crossing records before
        // crossing lists, and the index last.
        StreetListWriter areaReps;
        const uint32_t reps0 = areaReps.Add(RunningIdList({static_cast<uint32_t>(a_), static_cast<uint32_t>(b_)}).Encode());
        const uint32_t reps1 = areaReps.Add(RunningIdList({static_cast<uint32_t>(r_)}).Encode());
        StreetListWriter areas;
        // The two lists run in parallel: the first area id, 1, belongs to the first reference,
        // reps0. An area added to one list needs its partner at the same place in the other.
        const uint32_t areas0 = areas.Add(WithParallel(RunningIdList({1}), ChainedParallelList({reps0})));
        const uint32_t areas1 = areas.Add(WithParallel(RunningIdList({1}), ChainedParallelList({reps1})));

        StreetListWriter crossReps;
        std::vector<CrossingPoint> points;
        for (const auto& [x, y] : pairs) {
            CrossingPoint p;
            p.element = static_cast<uint32_t>(x);
            // The second element is stored as its distance from the first. Pass the lower element
            // first, as in {a_, r_}, or the difference is negative before the cast.
            p.delta = static_cast<uint32_t>(y - x);
            p.deltaWidth = 2;
            p.areaWords = AreaListWords({1});
            points.push_back(p);
        }
        const uint32_t pair01 = crossReps.Add(EncodeCrossingRecord(true, points));
        // A record that exists but has no point for the order in which it is read. It separates
        // "the streets are listed as crossing" from "a crossing comes out".
        CrossingPoint otherOrder;
        otherOrder.element = static_cast<uint32_t>(a_);
        otherOrder.firstBelowSecond = false;
        otherOrder.areaWords = AreaListWords({1});
        const uint32_t pair02 = crossReps.Add(EncodeCrossingRecord(true, {otherOrder}));
        StreetListWriter crossings;
        // Streets 0 and 1 point to the same record pair01, so both directions of a query read the
        // same points and one of them has to turn the pair.
        const uint32_t cross0 = crossings.Add(WithParallel(RunningIdList({1, 2}), ChainedParallelList({pair01, pair02})));
        const uint32_t cross1 = crossings.Add(WithParallel(RunningIdList({0}), ChainedParallelList({pair01})));

        StreetListWriter numbers;
        // The numbers belong to area 1, so a query needs both the street and a city id of that
        // area to reach them.
        const uint32_t numbers0 = numbers.Add(EncodeHouseNumberRecord({{1, 2, {HouseNumbers(false, {2, 4, 6})}}}));

        StreetIndexTableWriter index(0x13, 0x13, 0x13);
        // The order of the calls gives the street numbers 0 to 3, and a 0 stands for a missing
        // list. Street 2 has no lists of its own and is reached only through the crossing list of
        // street 0.
        index.Add(areas0, cross0, numbers0).Add(areas1, cross1, 0).Add(0, 0, 0).Add(0, 0, 0);
        const std::vector<std::pair<std::string, std::vector<uint8_t>>> files = {
            {"CStreets.itbl", index.Build()},
            {"AreaRecsFull.bin", AreaRecordsWriter().Add(1, {10}).Build()},
            {"CStreetAreas.lst", areas.Build()},
            {"CStreetCross.lst", crossings.Build()},
            {"CStreetHN.bin", numbers.Build()},
            {"CStreetAreaReps.bin", areaReps.Build()},
            {"CStreetCrossReps.bin", crossReps.Build()},
        };
        // The bytes reach the view through the map's files, so this has to run before OpenMap().
        for (const auto& [name, bytes] : files) map_.extraFiles[name] = bytes;
    }

    AddressViewImpl View() { return AddressViewImpl(*this, kFolder + L"\\"); }

    int32_t a_ = 0, b_ = 0, r_ = 0, loop_ = 0;
};

TEST_F(AddressViewTest, PlacesComeFromTheAreaTreesOrTheElement) {
    // Two records at the same element: one brings its own rectangle, the other an all-zero one, so
    // the difference in the results comes from the rectangle.
    map_.extraEAreas.push_back({5, -1, a_, {1, 2, 3, 4}, "Dorf", {}});
    map_.extraEAreas.push_back({5, -1, a_, {0, 0, 0, 0}, "Ohne", {}});
    testsupport::AreaRecordDef hamlet{20, -1, 0, {5, 6, 7, 8}, "Weiler", {}};
    hamlet.element = b_;
    map_.extraNAreas.push_back(hamlet);
    // The positions are asked for after all records are added, and the city ids below are built
    // from them.
    const std::vector<int32_t> e = map_.ExtraAreaPositions(false);
    const std::vector<int32_t> n = map_.ExtraAreaPositions(true);
    OpenMap();
    AddressViewImpl view = View();
    const std::wstring aName = db_.GetElement(a_)->GetName();

    struct Case {
        uint32_t cityId;
        int32_t element;
        GeoRectMicro rect;
        bool placeRecord;
    };
    // The box of a in micro degrees. The road is level, so both y values are equal and the box has
    // no height.
    const GeoRectMicro aBox{8520000, 49515000, 8521000, 49515000};
    // The lowest bit of a city id tells an element from a place record. Element 5 gives 5 << 1 | 1
    // = 11. A record at position 10 gives 40 in the first area tree and 42 in the second, where
    // bit 1 is set.
    const Case cases[] = {
        {static_cast<uint32_t>(e[0]) << 2, a_, {1, 2, 3, 4}, true},
        {static_cast<uint32_t>(n[0]) << 2 | 2u, b_, {5, 6, 7, 8}, true},
        // An all-zero rectangle is learnt from the element, as for a place at an element.
        {static_cast<uint32_t>(e[1]) << 2, a_, aBox, true},
        {static_cast<uint32_t>(a_) << 1 | 1u, a_, aBox, false},
    };
    for (const Case& c : cases) {
        PlaceObjectPtr place = view.ResolvePlace(City(c.cityId, L"Eintrag", 1, 7));
        ASSERT_TRUE(place) << c.cityId;
        EXPECT_EQ(place->GetElementNumber(), c.element);
        EXPECT_EQ(place->IsPlaceRecord(), c.placeRecord);
        const GeoRectMicro& rect = place->GetBoundingRect();
        EXPECT_EQ(std::vector<int32_t>({rect.x0, rect.y0, rect.x1, rect.y1}),
                  std::vector<int32_t>({c.rect.x0, c.rect.y0, c.rect.x1, c.rect.y1}))
            << c.cityId;
        // Only the lowest bit is dropped for a place record, so the tree bit stays part of the
        // area number: city id 42 gives 21. A place at an element takes the area of that element.
        EXPECT_EQ(place->GetAreaNumber(),
                  c.placeRecord ? static_cast<int32_t>(c.cityId >> 1) : db_.GetElementAreaId(a_));
        EXPECT_EQ(place->GetDisplayName(), L"Eintrag");
        EXPECT_EQ(place->GetAttribute(), 7);
        EXPECT_EQ(place->GetPostalCode(), L"69117");
    }
    // Without attribute B the element names the place.
    PlaceObjectPtr named = view.ResolvePlace(City(static_cast<uint32_t>(e[0]) << 2, L"Eintrag", 0));
    ASSERT_TRUE(named);
    // The name still comes from the city entry; only the display name changes to that of the
    // element.
    EXPECT_EQ(named->GetName(), L"Eintrag");
    EXPECT_EQ(named->GetDisplayName(), aName);
    // No record at the position.
    EXPECT_FALSE(view.ResolvePlace(City(0x7FFFF0u << 2, L"Nichts", 1)));
}

TEST_F(AddressViewTest, StreetInPlaceGivesTheAreasRepresentatives) {
    WriteStreetFiles({{a_, r_}});
    OpenMap();
    AddressViewImpl view = View();
    struct Case {
        uint32_t street;
        uint32_t cityId;
        bool found;
        std::vector<int32_t> elements;
    };
    // An even city id gives its area by id >> 1, so 2 asks for area 1 and 4 for area 2.
    const Case cases[] = {
        {0, 2, true, {a_, b_}},   // area 1
        {0, 4, false, {}},        // area 2: not listed
        {0, 3, false, {}},        // a place at an element
        {3, 2, false, {}},        // no area list
    };
    for (const Case& c : cases) {
        // Both outputs start with wrong values, a stray element and the opposite of the expected
        // flag, so the call has to set them even when it finds nothing.
        std::vector<int32_t> elements = {99};
        bool found = !c.found;
        EXPECT_TRUE(view.GetStreetInPlace(StreetKey(c.street, L"x"), City(c.cityId, L"c", 1), elements, found));
        EXPECT_EQ(found, c.found) << c.street << " " << c.cityId;
        EXPECT_EQ(elements, c.elements) << c.street << " " << c.cityId;
    }
    // A street past the index fails.
    std::vector<int32_t> elements;
    bool found = true;
    // The index has four streets, so 40 cannot be read at all. That is a failure, unlike street 3,
    // which is readable and merely has no lists.
    EXPECT_FALSE(view.GetStreetInPlace(StreetKey(40, L"x"), City(2, L"c", 1), elements, found));
}

TEST_F(AddressViewTest, HouseNumberPositionsOfTheStreetInItsArea) {
    // The two entries differ in the values 2 and 6, and neither has a 4. That 4 belongs to the
    // street is told by the numbers 2, 4, 6 in the street files, and the query for it still gives
    // positions on a.
    map_.extraFiles["HouseNumbers.fsr"] = testsupport::HouseNumbersFsr({{a_, 2, 1, 2, 0, 0, 0}, {a_, 2, 1, 6, 0, 0, 0}}).Build();
    WriteStreetFiles({{a_, r_}});
    testsupport::StreetElementFileWriter streets;
    streets.areas.push_back({1, {testsupport::StreetElementEntry::Numbered(0, {1})}});
    OpenMap(&streets);
    AddressViewImpl view = View();
    std::vector<StreetPositionResultPtr> positions;
    bool found = false;
    ASSERT_TRUE(view.GetHouseNumberPositions(StreetKey(0, L"Lindenweg"), City(2, L"c", 1), 4, positions, found));
    EXPECT_TRUE(found);
    // The query itself loads the street elements of area 1, taken from city id 2.
    EXPECT_EQ(file_.GetLoadedArea(), 1);
    ASSERT_FALSE(positions.empty());
    for (const StreetPositionResultPtr& p : positions) EXPECT_EQ(p->GetElementId(), a_);
    // 5 is not among the area's numbers; street 1 has none at all; odd city ids are no areas.
    for (const auto& [street, number, city] : {std::tuple{0u, 5u, 2u}, {1u, 4u, 2u}, {0u, 4u, 3u}}) {
        // found is set to true and positions still holds the hits of the call above in the first
        // round, so both checks show that the call resets its outputs.
        found = true;
        EXPECT_TRUE(view.GetHouseNumberPositions(StreetKey(street, L"Lindenweg"), City(city, L"c", 1), number,
                                                 positions, found));
        EXPECT_FALSE(found);
        EXPECT_TRUE(positions.empty());
    }
}

TEST_F(AddressViewTest, CrossingsNameBothStreetsAtEveryMeetingPoint) {
    WriteStreetFiles({{a_, r_}, {a_, loop_}});
    OpenMap();
    AddressViewImpl view = View();
    std::vector<CrossingObject> crossings;
    bool found = false;
    ASSERT_TRUE(view.GetCrossings(StreetKey(0, L"Lindenweg"), StreetKey(1, L"Ring"), crossings, found));
    EXPECT_TRUE(found);
    // a ends where r begins; the loop meets a at both of a's ends.
    ASSERT_EQ(crossings.size(), 3u);
    EXPECT_EQ(crossings[0].FirstElement(), a_);
    EXPECT_EQ(crossings[0].SecondElement(), r_);
    EXPECT_EQ(crossings[0].Text(), L"Lindenweg|Ring");
    // Point 1 is the last point of a, since a has just two points. That is where r begins.
    EXPECT_EQ(crossings[0].Position().x, db_.GetElement(a_)->GetPoint(1).x);
    EXPECT_EQ(crossings[1].SecondElement(), loop_);
    EXPECT_EQ(crossings[2].SecondElement(), loop_);
    // One pair in the record can give several crossings: the loop touches a at x 852100 and again
    // at 852000.
    EXPECT_NE(crossings[1].Position().x, crossings[2].Position().x);

    // Asked the other way round, the names do not match the pair's order: the pair turns.
    ASSERT_TRUE(view.GetCrossings(StreetKey(1, L"Ring"), StreetKey(0, L"Lindenweg"), crossings, found));
    // The vector still held three crossings, so a count of three also shows that the call replaces
    // the content and does not append.
    ASSERT_EQ(crossings.size(), 3u);
    EXPECT_EQ(crossings[0].FirstElement(), r_);
    EXPECT_EQ(crossings[0].SecondElement(), a_);
    EXPECT_EQ(crossings[0].Text(), L"Ring|Lindenweg");

    // Sorted by second name, equal names keep the order of their second elements.
    std::vector<CrossingObject> sorted = {crossings[2], crossings[0], crossings[1]};
    std::stable_sort(sorted.begin(), sorted.end(), CompareCrossingsBySecondName);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), [](const CrossingObject& x, const CrossingObject& y) {
        return x.SecondElement() < y.SecondElement();
    }));
}

TEST_F(AddressViewTest, CrossingsWithoutValidPointsOrListsFindNothing) {
    WriteStreetFiles({{a_, r_}});
    OpenMap();
    AddressViewImpl view = View();
    std::vector<CrossingObject> crossings;
    bool found = false;
    // The record of streets 0 and 2 has only a point for the other order.
    ASSERT_TRUE(view.GetCrossings(StreetKey(0, L"Lindenweg"), StreetKey(2, L"Gasse"), crossings, found));
    // found is true because street 0 lists street 2 as crossing. The empty result comes from the
    // point being valid for the other order only.
    EXPECT_TRUE(found);
    EXPECT_TRUE(crossings.empty());
    // Street 3 crosses nothing; street 1 does not cross street 3.
    ASSERT_TRUE(view.GetCrossings(StreetKey(3, L"x"), StreetKey(0, L"Lindenweg"), crossings, found));
    // Street 3 has no crossing list. In the next call street 1 has one, but it names only street
    // 0.
    EXPECT_FALSE(found);
    ASSERT_TRUE(view.GetCrossings(StreetKey(1, L"Ring"), StreetKey(3, L"x"), crossings, found));
    EXPECT_FALSE(found);
    // In a place: the point lies in area 1 only.
    ASSERT_TRUE(view.GetCrossingsInPlace(StreetKey(0, L"Lindenweg"), StreetKey(1, L"Ring"), City(2, L"c", 1),
                                         crossings, found));
    // City id 2 stands for area 1, the one area in the point's area words, so the point stays.
    EXPECT_EQ(crossings.size(), 1u);
    ASSERT_TRUE(view.GetCrossingsInPlace(StreetKey(0, L"Lindenweg"), StreetKey(1, L"Ring"), City(4, L"c", 1),
                                         crossings, found));
    // City id 4 stands for area 2 and filters the point out, but the pair of streets is still
    // listed, so found remains true.
    EXPECT_TRUE(found);
    EXPECT_TRUE(crossings.empty());
}

}  // namespace
