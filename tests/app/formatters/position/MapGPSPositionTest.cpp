/*
 * Checks how a MapGPSPosition answers from its position record and from the map, and that it
 * builds each answer once and then keeps it. FakePositionMap is passed in as the map access; it
 * holds one road and counts the questions, so a test can tell a cached answer from a repeated
 * lookup. MatchedRecord supplies a record on that road, and its parameters vary the parts that
 * decide about a match. One test reads from several threads at once, and the last goes through the
 * registered maker instead of the constructor.
 */
#include "app/formatters/position/MapGPSPosition.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "app/formatters/FormatterRegistration.h"
#include "engine/mapdb/timezone/TimeZoneInfoPtr.h"
#include "engine/routing/position/GPSPositionData.h"
#include "engine/routing/targets/Target.h"
#include "tests/support/StubMapElement.h"

namespace {

constexpr int32_t kRoadId = 4711;
constexpr int32_t kAreaId = 77;

class PositionRoad final : public testsupport::StubMapElement {
public:
    PositionRoad() : StubMapElement(kRoadId, 1015) {}
    bool GetDisplayNames(std::vector<std::wstring>& out) override {
        // The street info takes the first entry as its name; the second is there to show that it
        // is not used. The road numbers below work the same way, with A7 chosen over E45.
        out = {L"HAMBURGER STRASSE", L"B75"};
        return true;
    }
    bool GetRoadNumbers(std::vector<std::wstring>& out) override {
        out = {L"A7", L"E45"};
        return true;
    }
    std::vector<int32_t> GetAreas(int) override { return areas; }
    uint16_t GetCountryCode() override { return 49; }

    // Only the first area is named. The fake map answers "?" for 12, so a wrong choice would show
    // up in the area text.
    std::vector<int32_t> areas = {kAreaId, 12};
};

// The open map with one road; counts what is asked of it.
class FakePositionMap final : public PositionMapAccess {
public:
    bool IsMapOpen() override {
        ++opens;
        return open;
    }
    IMapElementPtr GetElement(int32_t id) override {
        // Counted before the id is checked, so failed lookups count as well.
        ++lookups;
        if (id != kRoadId || !hasRoad) return nullptr;
        return road;
    }
    std::wstring GetAreaName(IMapElement&, int32_t areaId) override { return areaId == kAreaId ? L"HAMBURG" : L"?"; }
    bool GetTimeZone(IMapElement&, TimeZoneInfoPtr& out) override {
        const uint8_t record[] = {0, 0, 0, 0, 1, 0, 'C', 'E', 'T', 0};
        return out.AssignFromRecord(record, sizeof record);
    }
    ITargetPtr MakeTarget(const IMapElementPtr&, const std::wstring& name) override {
        ++targets;
        targetName = name;
        // An empty target is enough, as the tests look only at its identity and at the name
        // recorded here.
        return Target::Create({});
    }

    bool open = true;
    bool hasRoad = true;
    // A raw second pointer to the object that road owns, kept so that tests can change its areas.
    // It has to be declared before road, because members are initialised in the order of their
    // declaration.
    PositionRoad* roadObject = new PositionRoad;
    IMapElementPtr road{roadObject};
    // Atomic because the reader threads can reach the map at the same time.
    std::atomic<int> opens{0};
    std::atomic<int> lookups{0};
    std::atomic<int> targets{0};
    std::wstring targetName;
};

// The defaults describe a record that is matched to the known road; a test passes an argument only
// for the part it wants to break.
PositionInfo MatchedRecord(int32_t segment = 3, int32_t element = kRoadId, uint8_t onRoad = 1) {
    PositionInfo record;
    record.longitude = 9.99f;
    record.latitude = 53.55f;
    record.altitude = 12.7f;
    record.hdop = 1.5f;
    record.speed = 88;
    record.course = 270;
    record.satellites = 7;
    record.segmentId = segment;
    record.segmentId2 = element;
    record.matchFlag = onRoad;
    record.onRoute = 5;
    return record;
}

class MapGPSPositionTest : public ::testing::Test {
protected:
    quor::RefCntPtr<MapGPSPosition> Make(const PositionInfo& record, int fixKind = IGPSPosition::kFix) {
        // The core link is left empty, so the fake map in the last argument is the only source of
        // road data.
        return quor::RefCntPtr<MapGPSPosition>(new MapGPSPosition({}, fixKind, record, 3, map));
    }

    std::shared_ptr<FakePositionMap> map = std::make_shared<FakePositionMap>();
};

TEST_F(MapGPSPositionTest, BlankObjectGivesTheRecordDefaults) {
    const auto position = Make(PositionInfo{}, IGPSPosition::kNoFix);
    const GPSPositionData* data = position->GetData();
    ASSERT_NE(data, nullptr);
    // Longitude and latitude default to 0, which are also valid coordinates; the fix kind is what
    // tells a blank position from a real one.
    EXPECT_EQ(data->longitude, 0.0f);
    EXPECT_EQ(data->latitude, 0.0f);
    EXPECT_EQ(data->quality, -1.0f);
    EXPECT_EQ(data->height, -5000);
    EXPECT_EQ(position->GetFixKind(), IGPSPosition::kNoFix);
    EXPECT_FALSE(position->IsMatchedToRoad());
    const PositionStreetInfo* street = position->GetStreetInfo();
    ASSERT_NE(street, nullptr);
    EXPECT_EQ(street->roadClass, -1);
    EXPECT_EQ(map->lookups, 0);
}

TEST_F(MapGPSPositionTest, MatchedToRoadNeedsSegmentAndOnRoadFlag) {
    // The element is valid in all three lines, so the segment and the flag decide: 3 with 1 is
    // matched, -1 with 1 and 3 with 0 are not.
    EXPECT_TRUE(Make(MatchedRecord(3, kRoadId, 1))->IsMatchedToRoad());
    EXPECT_FALSE(Make(MatchedRecord(-1, kRoadId, 1))->IsMatchedToRoad());
    EXPECT_FALSE(Make(MatchedRecord(3, kRoadId, 0))->IsMatchedToRoad());
}

TEST_F(MapGPSPositionTest, StreetInfoOfTheMatchedRoad) {
    const auto position = Make(MatchedRecord());
    const PositionStreetInfo* street = position->GetStreetInfo();
    ASSERT_NE(street, nullptr);
    EXPECT_EQ(street->name, L"HAMBURGER STRASSE");
    EXPECT_EQ(street->numberText, L"A7");
    EXPECT_EQ(street->areaText, L"HAMBURG");
    EXPECT_EQ(street->value, 49);
    EXPECT_EQ(street->roadClass, 1015);
    // The second call returns the same address, so the info is built once and stays with the
    // position.
    EXPECT_EQ(position->GetStreetInfo(), street);
    EXPECT_EQ(position->GetData()->extra, 3);
    // The altitude 12.7 is cut to 12, not rounded to 13.
    EXPECT_EQ(position->GetData()->height, 12);
    EXPECT_EQ(position->GetRecordFlag(), 5);
    PositionInfo copy;
    position->CopyPositionInfo(copy);
    EXPECT_EQ(copy.segmentId2, kRoadId);

    // A first area of -1 names no area.
    map->roadObject->areas = {-1, kAreaId};
    // Needs a new position, because the first one has already stored its street info. The valid
    // second area is not used in place of the -1.
    EXPECT_EQ(Make(MatchedRecord())->GetStreetInfo()->areaText, L"");
}

TEST_F(MapGPSPositionTest, WithoutMatchedElementTheMapIsNeverAsked) {
    // Segment and flag say matched, but there is no element id to look up.
    const auto position = Make(MatchedRecord(3, -1, 1));
    EXPECT_EQ(position->GetStreetInfo()->roadClass, -1);
    ITargetPtr target;
    position->GetTarget(target);
    EXPECT_FALSE(target);
    TimeZoneInfoPtr zone;
    EXPECT_FALSE(position->GetTimeZone(zone));
    // Not even the question whether the map is open may be asked.
    EXPECT_EQ(map->opens, 0);
    EXPECT_EQ(map->lookups, 0);
}

TEST_F(MapGPSPositionTest, FailedLookupOrClosedMapKeepsTheDefaults) {
    // The first round fails at the closed map, the second at the lookup, since the road is missing
    // in both; the answers have to be the same.
    for (const bool open : {false, true}) {
        map->open = open;
        map->hasRoad = false;
        const auto position = Make(MatchedRecord());
        const PositionStreetInfo* street = position->GetStreetInfo();
        EXPECT_EQ(street->name, L"");
        EXPECT_EQ(street->value, 0);
        EXPECT_EQ(street->roadClass, -1);
        ITargetPtr target;
        position->GetTarget(target);
        EXPECT_FALSE(target);
        EXPECT_EQ(map->targets, 0);
        TimeZoneInfoPtr zone;
        EXPECT_FALSE(position->GetTimeZone(zone));
    }
}

TEST_F(MapGPSPositionTest, TargetIsMadeOnceAndSharedAndTheZoneComesFromTheRoad) {
    const auto position = Make(MatchedRecord());
    ITargetPtr first;
    ITargetPtr second;
    position->GetTarget(first);
    position->GetTarget(second);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(map->targets, 1);
    EXPECT_EQ(map->targetName, L"HAMBURGER STRASSE");
    TimeZoneInfoPtr zone;
    ASSERT_TRUE(position->GetTimeZone(zone));
    EXPECT_STREQ(zone.GetName(), "CET");
    // One lookup serves the street name, the target and the time zone, so the element found first
    // is kept for later questions.
    EXPECT_EQ(map->lookups, 1);
}

TEST_F(MapGPSPositionTest, ConcurrentReadersBuildEachCacheOnce) {
    const auto position = Make(MatchedRecord());
    constexpr int kReaders = 8;
    // Sized in advance so that each thread writes to its own slot and the vectors need no lock.
    std::vector<const void*> data(kReaders);
    std::vector<const void*> streets(kReaders);
    std::vector<const void*> targets(kReaders);
    std::vector<std::thread> threads;
    for (int i = 0; i < kReaders; ++i) {
        // The index is captured by value because the loop changes it while the threads run; the
        // rest can be captured by reference, as the threads are joined before it goes out of
        // scope.
        threads.emplace_back([&, i] {
            data[i] = position->GetData();
            streets[i] = position->GetStreetInfo();
            ITargetPtr target;
            position->GetTarget(target);
            // The address is only compared later. The position keeps its own reference to the
            // target, so the object outlives this local pointer.
            targets[i] = target.Get();
        });
    }
    for (std::thread& t : threads) t.join();
    for (int i = 1; i < kReaders; ++i) {
        EXPECT_EQ(data[i], data[0]);
        EXPECT_EQ(streets[i], streets[0]);
        EXPECT_EQ(targets[i], targets[0]);
    }
    // Needed because eight null pointers would also have passed the comparisons in the loop.
    EXPECT_NE(targets[0], nullptr);
    EXPECT_EQ(map->lookups, 1);
    EXPECT_EQ(map->targets, 1);
}

TEST_F(MapGPSPositionTest, RegisteredMakerBuildsMapPositions) {
    RegisterFormatters();
    const GPSPositionPtr made = MakeGpsPosition({}, IGPSPosition::kFix, MatchedRecord(), 0);
    EXPECT_NE(dynamic_cast<MapGPSPosition*>(made.Get()), nullptr);
    // Without a core link the map counts as closed.
    EXPECT_EQ(made->GetStreetInfo()->roadClass, -1);
    // Takes the maker out again, which the next check relies on and which also keeps the
    // registration from reaching other tests.
    UnregisterFormatters();
    const GPSPositionPtr plain = MakeGpsPosition({}, IGPSPosition::kFix, MatchedRecord(), 0);
    EXPECT_EQ(dynamic_cast<MapGPSPosition*>(plain.Get()), nullptr);
}

}  // namespace
