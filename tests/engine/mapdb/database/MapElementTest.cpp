#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/database/MapElement.h"
#include "engine/mapdb/housenumbers/HouseNumberRecord.h"
#include "engine/mapdb/mapinfo/NameMarkers.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "engine/mapdb/timezone/TimeZoneInfoPtr.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/threads/Sync.h"
#include "tests/support/writers/ByteWriter.h"
#include "tests/support/writers/FsrFileWriter.h"
#include "tests/support/writers/FsxFileWriter.h"
#include "tests/support/MiniMapFolder.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using testsupport::ElementDef;
using testsupport::MiniMapFolder;

const std::wstring kElementFolder = L"\\Card\\Maps\\Element";
const std::wstring kElementLevelPath = kElementFolder + L"\\europe.lvl";

// Every element id maps to one country code.
std::vector<uint8_t> CountryFile(uint16_t country) {
    testsupport::FsrFileWriter writer;
    writer.types = {4, 3, 3};
    writer.recordSize = 8;
    writer.keyFields = 1;
    writer.records.push_back({0xFF, 0xFF, 0xFF, 0x7F, static_cast<uint8_t>(country), static_cast<uint8_t>(country >> 8), 0, 0});
    return writer.Build();
}

struct ZoneRecord {
    int32_t areaId;
    const char* name;
    bool subdivided;
};

// "TimeZone.fsx": area id, value byte, subdivided flag, zone text.
std::vector<uint8_t> TimeZoneFile(std::vector<ZoneRecord> zones) {
    std::sort(zones.begin(), zones.end(), [](const ZoneRecord& a, const ZoneRecord& b) { return a.areaId < b.areaId; });
    std::vector<std::vector<uint8_t>> records;
    for (const ZoneRecord& z : zones) {
        testsupport::ByteWriter w;
        w.U32(static_cast<uint32_t>(z.areaId)).U8(1).U8(z.subdivided ? 1 : 0);
        for (const char* c = z.name; *c != 0; ++c) w.U8(static_cast<uint8_t>(*c));
        w.U8(0);
        records.push_back(w.Data());
    }
    testsupport::FsxFileWriter writer;
    writer.types = {5};
    writer.Pack(records);
    return writer.Build();
}

class MapElementTest : public ::testing::Test {
protected:
    void TearDown() override {
        db_.Close();
        static_cast<void>(GetSharedArchiveMount()->UnmountAll());
        NameMarkers::Set('/', '\\', '~', '|');
    }
    int32_t Add(const ElementDef& entry) { return map_.Add(entry); }
    int32_t AddNamed(const std::string& name, uint16_t code = 3) { return map_.AddNamed(name, code); }
    MapElement& Open(int32_t id) {
        if (!db_.IsOpen()) {
            map_.WriteFolder(root_, kElementFolder);
            EXPECT_TRUE(db_.Open(kElementLevelPath.c_str(), 0));
        }
        held_.push_back(db_.GetElement(id));
        EXPECT_NE(held_.back(), nullptr);
        return static_cast<MapElement&>(*held_.back());
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    FileCachePtr cache_ = FileCache::Create(512);
    MapDatabase db_{cache_};
    MiniMapFolder map_;
    std::vector<IMapElementPtr> held_;
};

TEST_F(MapElementTest, DisplayNamesTakeTheNameAndItsAlternatesButNoRoadNumbers) {
    const struct {
        std::string name;
        std::vector<std::wstring> expected;
    } cases[] = {
        {"Hauptstr.\\Main Street/B 27", {L"Hauptstr.", L"Main Street"}},
        {"/B 27\\Ring", {L"Ring"}},
        {"~Am Markt", {L"Am Markt"}},
        {"/~B 3", {}},
        {"Alte Br\xfc" "cke~Neckar", {L"Alte Br\u00fccke"}},
    };
    std::vector<int32_t> ids;
    for (const auto& c : cases) ids.push_back(AddNamed(c.name));
    for (size_t i = 0; i < ids.size(); ++i) {
        std::vector<std::wstring> out;
        EXPECT_EQ(Open(ids[i]).GetDisplayNames(out), !cases[i].expected.empty()) << cases[i].name;
        EXPECT_EQ(out, cases[i].expected) << cases[i].name;
    }
}

TEST_F(MapElementTest, RoadNumbersFollowTheCountrysPreferredPrefixes) {
    for (const auto& [country, expected] : std::vector<std::pair<uint16_t, std::vector<std::wstring>>>{
             {17, {L"A 8", L"B 27"}}, {99, {L"B 27", L"A 8"}}}) {
        MiniMapFolder map;
        map_ = map;
        map_.extraFiles["Cookie2Country.fsr"] = CountryFile(country);
        // Multi-segment names: plain road numbers, and behind a name with a base marker.
        const int32_t ids[] = {AddNamed("/B 27/A 8"), AddNamed("Ring\\Umgehung/B 27/~A 8")};
        db_.Close();
        for (const int32_t id : ids) {
            std::vector<std::wstring> out;
            EXPECT_TRUE(Open(id).GetRoadNumbers(out));
            EXPECT_EQ(out, expected) << country << " " << id;
        }
        held_.clear();
        db_.Close();
    }
}

TEST_F(MapElementTest, NamelessElementsCacheTheEmptyName) {
    ElementDef e = testsupport::Polyline({{851000, 4951000}, {851100, 4951000}}, 3);
    e.nameRef = 0x00FFFFF0;  // past the names file
    MapElement& element = Open(Add(e));
    EXPECT_STREQ(element.GetName(), L"");
    EXPECT_STREQ(element.GetName(), L"");
    std::vector<std::wstring> out;
    EXPECT_FALSE(element.GetDisplayNames(out));
    EXPECT_FALSE(element.GetRoadNumbers(out));
    EXPECT_TRUE(out.empty());
    EXPECT_STREQ(Open(128).GetName(), L"Hauptstr./B27");
}

TEST_F(MapElementTest, LengthPointsAreasAndPostalCode) {
    const int32_t twoPoints = Add(testsupport::Polyline({{851000, 4951000}, {851300, 4951400}}, 3));
    MapElement& line = Open(twoPoints);
    std::vector<GeoPoint> points;
    ASSERT_TRUE(line.GetPoints(points));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_DOUBLE_EQ(line.GetLength(), GeoDistanceFlat(points[0], points[1].x, points[1].y));
    EXPECT_GT(line.GetLength(), 400.0);
    EXPECT_EQ(Open(129).GetLength(), 0.0);

    MapElement& point = Open(129);
    const std::vector<int32_t> areas = point.GetAreas(-1);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0], point.GetAreaId());
    EXPECT_EQ(areas[0], db_.GetElementAreaId(129));
    EXPECT_STREQ(point.GetPostalCode(), L"69117");
    std::vector<std::wstring> names{L"kept"};
    EXPECT_TRUE(point.GetAreaNames(-1, names));
    EXPECT_EQ(names, (std::vector<std::wstring>{L"kept", L"Heidelberg"}));
    EXPECT_EQ(point.GetStateNumber(), 7);

    HouseNumberRecord record{};
    EXPECT_FALSE(point.GetHouseNumbers(record, 100));  // the map has no house numbers
    TimeZoneInfoPtr zone;
    EXPECT_FALSE(point.GetTimeZone(zone));  // nor time zones
    EXPECT_TRUE(zone.IsNull());
}

// A map without house numbers answers at once, even while a writer holds the database lock.
TEST_F(MapElementTest, HouseNumbersWithoutTheFileDoNotTakeTheLock) {
    MapElement& point = Open(129);
    platform::Event locked(true, false);
    platform::Event release(true, false);
    bool writerGaveUp = false;
    std::thread writer([&] {
        ASSERT_TRUE(db_.GetLock().LockExclusive(platform::kInfinite));
        locked.Set();
        // Bounded: a lookup that waited for the lock would keep the release from coming.
        writerGaveUp = platform::WaitForSingleObject(&release, 20000) != platform::kWaitObject0;
        db_.GetLock().UnlockExclusive();
    });
    ASSERT_EQ(platform::WaitForSingleObject(&locked, 20000), platform::kWaitObject0);
    HouseNumberRecord record{};
    EXPECT_FALSE(point.GetHouseNumbers(record, 100));
    release.Set();
    writer.join();
    EXPECT_FALSE(writerGaveUp);
}

// The zone of the element's state (type 8) or country (10); a subdivided zone gives way to
// that of a finer area (types 3, 2, 20) where one has its own.
TEST_F(MapElementTest, TimeZoneOfStateOrCountryAndTheFinerArea) {
    map_.cityType = 3;
    Open(129);
    const int32_t city = db_.GetElementAreaId(129);
    const int32_t state = db_.GetAreasOfType(city, 8).at(0);
    const int32_t country = db_.GetAreasOfType(city, 10).at(0);
    ASSERT_EQ(db_.GetAreasOfType(city, 3).at(0), city);
    held_.clear();
    db_.Close();
    const struct {
        std::vector<ZoneRecord> zones;
        const char* expected;  // null: no zone
    } cases[] = {
        {{{state, "State", false}, {country, "Country", false}}, "State"},
        {{{country, "Country", false}}, "Country"},
        {{{country, "Country", true}}, "Country"},  // subdivided, but no finer zone
        {{{country, "Country", true}, {city, "City", false}}, "City"},
        {{{state, "State", true}, {city, "City", false}}, "City"},
        {{{state, "State", false}, {city, "City", false}}, "State"},
        {{{city, "City", false}}, nullptr},  // the finer areas are asked only second
    };
    for (const auto& c : cases) {
        map_.extraFiles["TimeZone.fsx"] = TimeZoneFile(c.zones);
        MapElement& element = Open(129);
        TimeZoneInfoPtr zone;
        EXPECT_EQ(element.GetTimeZone(zone), c.expected != nullptr) << (c.expected ? c.expected : "none");
        if (c.expected != nullptr) {
            EXPECT_STREQ(zone.GetName(), c.expected);
        }
        held_.clear();
        db_.Close();
    }
}

// Three roads at one point J under the rules of one 4-bit attribute group: the own element
// ends at J, the other starts there, a third ends there.
TEST_F(MapElementTest, JunctionsCountTheElementsAtTheSharedEndPoint) {
    const struct {
        uint32_t own;
        uint32_t other;
        uint32_t third;
        uint8_t thirdLetter;
        bool expected;
    } cases[] = {
        // J is the other's first point: the own group needs b0 and b2, and counts itself at
        // its last point with b1 or b3; the other counts at its first point with b0 or b2.
        {0x7, 0x4, 0x2, 'l', true},
        {0x7, 0x4, 0x8, 'l', true},   // the third ends at J with b3
        {0x7, 0xC, 0x2, 'l', true},
        {0x7, 0x4, 0x4, 'l', false},  // b2 counts only at a first point
        {0x7, 0x4, 0x2, 'y', false},  // areas do not count
        {0x7, 0x4, 0x0, 'l', false},
        {0x5, 0x4, 0x2, 'l', false},  // the own element does not count itself
        {0x3, 0x4, 0x2, 'l', false},  // no b2
        {0x6, 0x4, 0x2, 'l', false},  // no b0
        {0x8, 0x4, 0x2, 'l', false},  // neither b0 nor b1
        {0x7, 0x1, 0x2, 'l', false},  // the other has neither b2 nor b3
        {0x7, 0x8, 0x2, 'l', false},  // the other does not count at its first point
    };
    const std::pair<int32_t, int32_t> j{852000, 4952000};
    for (const auto& c : cases) {
        for (int kind = 0; kind < 3; ++kind) {
            map_ = MiniMapFolder();
            const testsupport::JunctionIds ids = map_.AddJunction(j, kind, c.own, c.other, c.third, c.thirdLetter);
            db_.Close();
            MapElement& element = Open(ids.own);
            const bool results[] = {element.IsJunctionOfKindA(ids.other), element.IsJunctionOfKindB(ids.other),
                                    element.IsJunctionOfKindC(ids.other)};
            for (int test = 0; test < 3; ++test) {
                EXPECT_EQ(results[test], test == kind && c.expected)
                    << std::hex << c.own << " " << c.other << " " << c.third << " " << c.thirdLetter << " kind " << kind
                    << " test " << test;
            }
            EXPECT_FALSE(element.IsJunctionOfKindA(0));
            EXPECT_FALSE(element.IsJunctionOfKindA(-1));
            EXPECT_FALSE(element.IsJunctionOfKindA(128));  // no shared end point
            held_.clear();
            db_.Close();
        }
    }
}

}  // namespace
