#include <gtest/gtest.h>

#include <string>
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
#include "tests/support/FsrFileWriter.h"
#include "tests/support/MiniMapFolder.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using testsupport::ElementSpec;
using testsupport::MiniMapFolder;

const std::wstring kFolder = L"\\Card\\Maps\\Element";
const std::wstring kLevelPath = kFolder + L"\\europe.lvl";

// Every element id maps to one country code.
std::vector<uint8_t> CountryFile(uint16_t country) {
    testsupport::FsrFileWriter writer;
    writer.types = {4, 3, 3};
    writer.recordSize = 8;
    writer.keyFields = 1;
    writer.records.push_back({0xFF, 0xFF, 0xFF, 0x7F, static_cast<uint8_t>(country), static_cast<uint8_t>(country >> 8), 0, 0});
    return writer.Build();
}

class MapElementTest : public ::testing::Test {
protected:
    void TearDown() override {
        db_.Close();
        static_cast<void>(GetSharedArchiveMount()->UnmountAll());
        NameMarkers::Set('/', '\\', '~', '|');
    }
    // Appends an element to the default three (ids 128-130); returns its id.
    int32_t Add(const ElementSpec& entry) {
        map_.elements.elements.push_back(entry);
        return static_cast<int32_t>(127 + map_.elements.elements.size());
    }
    int32_t AddNamed(const std::string& name, uint16_t code = 3) {
        ElementSpec e = testsupport::Polyline({{851000, 4951000}, {851100, 4951000}}, code);
        e.nameRef = map_.names.Add(name);
        return Add(e);
    }
    MapElement& Open(int32_t id) {
        if (!db_.IsOpen()) {
            map_.WriteFolder(root_, kFolder);
            EXPECT_TRUE(db_.Open(kLevelPath.c_str(), 0));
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
        const int32_t id = AddNamed("Ring/B 27/~A 8");
        db_.Close();
        std::vector<std::wstring> out;
        EXPECT_TRUE(Open(id).GetRoadNumbers(out));
        EXPECT_EQ(out, expected) << country;
        held_.clear();
        db_.Close();
    }
}

TEST_F(MapElementTest, NamelessElementsCacheTheEmptyName) {
    ElementSpec e = testsupport::Polyline({{851000, 4951000}, {851100, 4951000}}, 3);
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

// Three roads at one point J under the rules of one 4-bit attribute group: the own element
// ends at J, the other starts there, a third ends there.
TEST_F(MapElementTest, JunctionsCountTheElementsAtTheSharedEndPoint) {
    const struct {
        uint32_t thirdGroup;
        uint8_t thirdLetter;
        bool expected;
    } cases[] = {
        {2, 'l', true},   // ends at J with b1
        {8, 'l', true},   // ends at J with b3
        {4, 'l', false},  // b2 counts only at a first point
        {2, 'y', false},  // areas do not count
    };
    const auto lineTo = [](std::pair<int32_t, int32_t> from, std::pair<int32_t, int32_t> to, uint32_t group,
                           int shift) {
        ElementSpec e = testsupport::Polyline({from, to}, 3);
        e.flags = group << shift;
        return e;
    };
    const std::pair<int32_t, int32_t> j{852000, 4952000};
    for (const auto& c : cases) {
        for (const int shift : {15, 26, 21}) {  // groups of kinds A, B and C
            MiniMapFolder fresh;
            map_ = fresh;
            const int32_t own = Add(lineTo({851800, 4952000}, j, 7, shift));
            const int32_t other = Add(lineTo(j, {852200, 4952000}, 4, shift));
            ElementSpec third = lineTo({852000, 4951800}, j, c.thirdGroup, shift);
            third.letter = c.thirdLetter;
            Add(third);
            db_.Close();
            MapElement& element = Open(own);
            const bool results[] = {element.IsJunctionOfKindA(other), element.IsJunctionOfKindB(other),
                                    element.IsJunctionOfKindC(other)};
            for (int kind = 0; kind < 3; ++kind) {
                const bool mine = (kind == 0 && shift == 15) || (kind == 1 && shift == 26) || (kind == 2 && shift == 21);
                EXPECT_EQ(results[kind], mine && c.expected) << c.thirdGroup << " " << shift << " " << kind;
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
