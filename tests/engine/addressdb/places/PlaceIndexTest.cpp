/*
 * Runs PlaceIndex against small map folders written by the tests, and TitleCaseName on plain
 * strings. PlaceIndexTest writes side files, which have to be in place before OpenIndex, and then
 * checks the four status bytes, the cursors and the reports. PlaceRecordTest fills a whole map
 * instead, opens it as a MapDatabase and hands that to the index for places and regions. Failures
 * are read from the thread's error info, which the calls of a test share.
 */
#include "engine/addressdb/places/PlaceIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/addressdb/places/TitleCaseName.h"
#include "engine/addressdb/view/PlaceObject.h"
#include "engine/mapdb/places/PlaceResult.h"
#include "engine/mapdb/poisearch/PoiTypeIndex.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/geo/GeoRectMicro.h"
#include "tests/engine/addressdb/StreetMapTestBase.h"
#include "tests/support/writers/ByteWriter.h"
#include "tests/support/writers/PlaceIndexFilesWriter.h"

namespace {

using testsupport::FullPostalCodeDef;
using testsupport::GlobalPoiDef;
using testsupport::PostalCodeDef;

const std::wstring kDir = L"\\Card\\Maps\\Places";
const std::wstring kMapPath = kDir + L"\\europe.lvl";

int PlaceLastCode() { return GetThreadErrorInfo() ? GetThreadErrorInfo()->GetCode() : -1; }
int PlaceLastSeverity() { return GetThreadErrorInfo() ? GetThreadErrorInfo()->GetSeverity() : -1; }

GeoRect Micro(int32_t x0, int32_t y0, int32_t x1, int32_t y1) { return GeoRectMicro{x0, y0, x1, y1}.ToGeoRect(); }

class PlaceIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        SfsModuleInit::ResetForTesting();
        ClearThreadErrorInfo();
    }

    void Write(const std::wstring& name, const std::vector<uint8_t>& bytes) { root_.WriteFile(kDir + L"\\" + name, bytes); }
    void WriteText(const std::wstring& name, const std::string& text) { root_.WriteFile(kDir + L"\\" + name, text); }

    std::vector<uint8_t> OpenIndex() {
        // Filled with a value that is neither 0 nor 1, so a status byte that Open leaves alone
        // fails the checks.
        std::vector<uint8_t> bytes(4, 0xEE);
        EXPECT_TRUE(index_.Open(kMapPath, bytes.data()));
        return bytes;
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    FileCachePtr cache_ = FileCache::Create(64);
    PlaceIndex index_{cache_};
};

const std::vector<PostalCodeDef> kCodes = {
    {7, "60311", 1, {10, 20, 30, 40}},
    {7, "60311", 2, {5, 25, 35, 45}},
    {7, "60313", 1, {1, 1, 2, 2}},
};

// A layout is recognised by its column types, and its position among the known layouts is the
// variant. An unknown layout does not fail Open; it only clears the status byte.
TEST_F(PlaceIndexTest, PostalCodeLayoutsAreTakenInOrderAndOthersAreUnusable) {
    struct Case {
        std::vector<uint16_t> types;
        int variant;
    } const cases[] = {
        {{9}, 0},
        {{9, 6, 6, 6, 6}, 1},
        {{3, 9, 6, 6, 6, 6}, 2},
        {{3, 9, 5, 6, 6, 6, 6}, 3},
        {{9, 6}, PlaceIndex::kNotUsable},
    };
    for (const Case& c : cases) {
        testsupport::FsrFileWriter writer;
        writer.types = c.types;
        writer.keyFields = 1;
        // Type 9 takes 16 bytes, type 3 takes 2 and the others used here take 4, so {3, 9, 5, 6,
        // 6, 6, 6} gives 2 + 16 + 4 + 4 * 4 = 38.
        for (uint16_t t : c.types) writer.recordSize = static_cast<uint16_t>(writer.recordSize + (t == 9 ? 16 : t == 3 ? 2 : 4));
        writer.records = {std::vector<uint8_t>(writer.recordSize, 0x31)};
        Write(L"PLZes.fsr", writer.Build());
        const std::vector<uint8_t> bytes = OpenIndex();
        EXPECT_EQ(index_.GetPostalCodeVariant(), c.variant) << c.types.size();
        EXPECT_EQ(bytes[PlaceIndex::kPostalCodesByte], c.variant != PlaceIndex::kNotUsable ? 1 : 0);
        index_.Close();
    }
}

// A version key with the value 1 makes Open shut that one file and report it with severity 1,
// while Open itself succeeds and the other files stay usable.
TEST_F(PlaceIndexTest, VersionKeysCloseTheirFile) {
    Write(L"PLZes.fsr", testsupport::PostalCodeFile(3, kCodes).Build());
    Write(L"GlobalPois.fsr", testsupport::GlobalPoiFile({{1, 2, "Museum", 44, 3}}).Build());
    Write(L"FullPostalCode.fsr", testsupport::FullPostalCodeFile({{5, "60311", {1, 2}}}).Build());
    struct Case {
        const char* key;
        size_t byte;
        int code;
    } const cases[] = {
        {"GlobalPOIsVersion", PlaceIndex::kGlobalPoisByte, 14},
        {"PostalCodesVersion", PlaceIndex::kPostalCodesByte, 15},
        {"ExtendedPostalCodesVersion", PlaceIndex::kFullPostalCodesByte, 16},
    };
    // An empty value and 0 count like a missing key: the four bytes stay 1.
    for (const char* value : {"", "0"}) {
        WriteText(L"MapInfo.txt", std::string("[FileVersions]\r\nPostalCodesVersion=") + value + "\r\n");
        ClearThreadErrorInfo();
        const std::vector<uint8_t> bytes = OpenIndex();
        EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 1, 1, 1})) << value;
        // Missing optional files may leave reports of the file layer, none of ours.
        EXPECT_TRUE(!GetThreadErrorInfo() || GetThreadErrorInfo()->GetComponent() != errc::kNameMatching);
        index_.Close();
    }
    for (const Case& c : cases) {
        WriteText(L"MapInfo.txt", std::string("[FileVersions]\r\n") + c.key + "=1\r\n");
        const std::vector<uint8_t> bytes = OpenIndex();
        for (size_t b = 0; b < 4; ++b) EXPECT_EQ(bytes[b], b == c.byte ? 0 : 1) << c.key << " byte " << b;
        EXPECT_EQ(PlaceLastCode(), c.code);
        EXPECT_EQ(PlaceLastSeverity(), 1);
        EXPECT_EQ(GetThreadErrorInfo()->GetComponent(), errc::kNameMatching);
        index_.Close();
    }
    // The last round left the postal codes open, as its key concerns the full ones, so it is Close
    // that shut them.
    EXPECT_FALSE(index_.GetPostalCodes().IsOpen());
}

// Without the file, geo streets count as present; 0 and 2 both turn them off, so being other than
// 0 is not enough. The index is opened three times with no Close between, and Open must take up
// the new value.
TEST_F(PlaceIndexTest, GeoStreetsFollowInfoRte) {
    EXPECT_EQ(OpenIndex()[PlaceIndex::kGeoStreetsByte], 1);  // no "Info.rte"
    EXPECT_TRUE(index_.HasGeoStreets());
    WriteText(L"Info.rte", "[MAPINFO]\r\nGEOSTREETS=0\r\n");
    EXPECT_EQ(OpenIndex()[PlaceIndex::kGeoStreetsByte], 0);
    EXPECT_FALSE(index_.HasGeoStreets());
    WriteText(L"Info.rte", "[MAPINFO]\r\nGEOSTREETS=2\r\n");
    EXPECT_EQ(OpenIndex()[PlaceIndex::kGeoStreetsByte], 0);
}

TEST_F(PlaceIndexTest, CityAreaUnitesOrPicksTheSubArea) {
    Write(L"PLZes.fsr", testsupport::PostalCodeFile(3, kCodes).Build());
    OpenIndex();
    // -1 and -2 both unite the sub-areas: the smaller of 10 and 5 and of 20 and 25, and the larger
    // of 30 and 35 and of 40 and 45, give 5, 20, 35, 45.
    EXPECT_EQ(index_.GetCityArea(7, L"60311", -1), Micro(5, 20, 35, 45));
    EXPECT_EQ(index_.GetCityArea(7, L"60311", -2), Micro(5, 20, 35, 45));
    EXPECT_EQ(index_.GetCityArea(7, L"60311", 2), Micro(5, 25, 35, 45));
    EXPECT_EQ(index_.GetCityArea(7, L"60311", 3), GeoRect{});
    EXPECT_EQ(index_.GetCityArea(8, L"60311", -1), GeoRect{});
}

TEST_F(PlaceIndexTest, ClosedFilesAreReported) {
    OpenIndex();
    EXPECT_EQ(index_.GetCityArea(7, L"60311", -1), GeoRect{});
    EXPECT_EQ(PlaceLastCode(), 5);
    EXPECT_EQ(PlaceLastSeverity(), 1);
    EXPECT_FALSE(index_.FindPostalCodes(L"6", 7));
    EXPECT_EQ(PlaceLastCode(), 5);
    // The code is the same as for the area lookup, so only the severity shows that this call
    // reported anew.
    EXPECT_EQ(PlaceLastSeverity(), 2);
    EXPECT_FALSE(index_.FindFullPostalCodes(L"6", 5));
    EXPECT_EQ(PlaceLastCode(), 9);
    FsrIterator at;
    EXPECT_FALSE(index_.FindGlobalPois(1, at));
}

TEST_F(PlaceIndexTest, CursorsWalkTheMatchingRecords) {
    Write(L"PLZes.fsr", testsupport::PostalCodeFile(3, kCodes).Build());
    Write(L"FullPostalCode.fsr",
          testsupport::FullPostalCodeFile({{5, "60311", {1, 2}}, {5, "60312", {3, 4}}, {6, "60311", {5, 6}}}).Build());
    Write(L"GlobalPois.fsr",
          testsupport::GlobalPoiFile({{1, 2, "Museum", 44, 3}, {4, 1, "Zoo", 45, 3}, {4, 2, "Park", 46, 3}}).Build());
    OpenIndex();

    PostalCodeCursorPtr postal = index_.FindPostalCodes(L"60311", 7);
    ASSERT_TRUE(postal);
    std::vector<int32_t> subAreas;
    for (; postal->IsValid(); postal->Next()) {
        EXPECT_EQ(postal->MakeResult()->name, "60311");
        subAreas.push_back(postal->MakeResult()->id);
    }
    EXPECT_EQ(subAreas, (std::vector<int32_t>{1, 2}));

    FullPostalCodeCursorPtr full = index_.FindFullPostalCodes(L"60312", 5);
    ASSERT_TRUE(full && full->IsValid());
    EXPECT_EQ(full->MakeResult()->values[0], 3);

    FsrIterator at;
    ASSERT_TRUE(index_.FindGlobalPois(4, at));
    PoiTypeRecord record;
    ASSERT_TRUE(record.Read(at.Record(), at.RecordSize()));
    EXPECT_EQ(record.name, "Zoo");
    // Key 3 lies between the stored keys 1 and 4; landing on the next higher one must not count as
    // a hit.
    EXPECT_FALSE(index_.FindGlobalPois(3, at));
}

TEST(TitleCaseNameTest, WordsStartWithACapital) {
    // A capital follows the start, a space, a dot, a hyphen, a bracket or a slash. Leading AS, AK
    // and AD stay whole when another word follows, while AS alone and AM do not. The literal with
    // \x00DC is split because the hex escape would take the B and E after it as digits.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"BAD HOMBURG V.D.HOEHE", L"Bad Homburg V.D.Hoehe"},
        {L"AS ROMA", L"AS Roma"},
        {L"AK STEINWEG", L"AK Steinweg"},
        {L"AD ACTA", L"AD Acta"},
        {L"AM MARKT", L"Am Markt"},
        {L"AS", L"As"},
        {L"ST.-JOHANN(SAAR)/WEST", L"St.-Johann(Saar)/West"},
        {L"\x00C4RGERN \x00DC" L"BER", L"\x00C4rgern \x00DC" L"ber"},
    };
    for (const auto& [in, out] : cases) {
        std::wstring name = in;
        TitleCaseName(name.data(), name.data() + name.size());
        EXPECT_EQ(name, out);
    }
    // Stops at the first 0 and at last.
    std::wstring name(L"AB\0CD", 5);
    TitleCaseName(name.data(), name.data() + name.size());
    // The length is given because the plain constructor would end at the embedded 0; CD behind it
    // keeps its capitals.
    EXPECT_EQ(name, std::wstring(L"Ab\0CD", 5));
    name = L"ABCD";
    TitleCaseName(name.data(), name.data() + 2);
    EXPECT_EQ(name, L"AbCD");
}

// Places of the area trees, read from an opened map.
class PlaceRecordTest : public StreetMapTestBase {};

// The two trees accept different record types: of those tried, 1 in E and 20 in N give a place, 5
// and 21 do not, nor does type 2 without an element. The index is not opened here, as GetPlace
// reads from the database it is given.
TEST_F(PlaceRecordTest, OddAndEvenCodesReadTheirTreesRecords) {
    const int32_t road = Road("Hauptstr.", {{0, 0}, {100, 0}});
    map_.extraEAreas.push_back({1, -1, road, {1, 2, 3, 4}, "Dorf", {}});
    map_.extraEAreas.push_back({5, -1, road, {1, 2, 3, 4}, "Stadt", {}});
    map_.extraEAreas.push_back({2, -1, 0, {1, 2, 3, 4}, "Leer", {}});
    testsupport::AreaRecordDef hamlet{20, -1, 0, {5, 6, 7, 8}, "Weiler", {}};
    hamlet.element = road;
    map_.extraNAreas.push_back(hamlet);
    testsupport::AreaRecordDef other{21, -1, 0, {5, 6, 7, 8}, "Gruppe", {}};
    other.element = road;
    map_.extraNAreas.push_back(other);
    testsupport::AreaRecordDef longName{20, -1, 0, {5, 6, 7, 8}, std::string(300, 'x'), {}};
    longName.element = road;
    map_.extraNAreas.push_back(longName);
    // Positions come in the order the records were added, so e[i] and n[i] belong to the i-th push
    // of their list; they are taken once the lists are complete.
    const std::vector<int32_t> e = map_.ExtraAreaPositions(false);
    const std::vector<int32_t> n = map_.ExtraAreaPositions(true);
    MapDatabase& db = Open();
    PlaceIndex index(cache_);

    PlaceObjectPtr place = index.GetPlace(MakeEAreaId(e[0]), db);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->GetName(), L"Dorf");
    EXPECT_EQ(place->GetElementNumber(), road);
    EXPECT_EQ(place->GetAreaNumber(), MakeEAreaId(e[0]));
    EXPECT_EQ(place->GetBoundingRect(), (GeoRectMicro{1, 2, 3, 4}));
    // The display name comes from the element, the road, while GetName gives the name in the area
    // record.
    EXPECT_EQ(place->GetDisplayName(), L"Hauptstr.");

    place = index.GetPlace(MakeNAreaId(n[0]), db);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->GetName(), L"Weiler");
    EXPECT_EQ(place->GetBoundingRect(), (GeoRectMicro{5, 6, 7, 8}));
    place = index.GetPlace(MakeNAreaId(n[2]), db);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->GetName(), std::wstring(PlaceIndex::kMaxPlaceName, L'x'));

    ClearThreadErrorInfo();
    // These codes mean no place rather than a failure: null comes back and no report is left.
    for (int32_t code : {-1, -2}) EXPECT_FALSE(index.GetPlace(code, db));
    EXPECT_EQ(GetThreadErrorInfo(), nullptr);
    EXPECT_FALSE(index.GetPlace(MakeEAreaId(e[1]), db));  // type 5
    EXPECT_FALSE(index.GetPlace(MakeEAreaId(e[2]), db));  // element 0
    EXPECT_FALSE(index.GetPlace(MakeNAreaId(n[1]), db));  // type 21
}

TEST_F(PlaceRecordTest, OnlyPointElementsArePlaces) {
    const int32_t road = Road("Hauptstr.", {{0, 0}, {100, 0}});
    const int32_t point = Road("Rathaus", {{10, 20}}, 7, 3, 't');
    MapDatabase& db = Open();
    PlaceIndex index(cache_);
    EXPECT_FALSE(index.GetElementPlace(road, 0, db));
    const PlaceObjectPtr place = index.GetElementPlace(point, 0, db);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->GetName(), L"Rathaus");
    EXPECT_EQ(place->GetElementNumber(), point);
    EXPECT_EQ(place->GetAttribute(), -1);
    // The box goes through degrees in float: a few millionths of rounding.
    const GeoRectMicro box = place->GetBoundingRect();
    EXPECT_NEAR(box.x0, Micro(10, 20).x, 5);
    EXPECT_NEAR(box.y1, Micro(10, 20).y, 5);
    EXPECT_FALSE(index.GetElementPlace(-1, 0, db));
}

std::vector<uint8_t> RegionFile(const std::vector<std::tuple<uint16_t, uint16_t, std::string>>& records) {
    testsupport::FsrFileWriter writer;
    writer.types = {3, 3, 11};
    writer.keyFields = 1;
    // Two bytes of key, two of code and 64 for the name, filled up by PadTo: 2 + 2 + 64 = 68.
    writer.recordSize = 68;
    for (const auto& [key, code, name] : records) {
        testsupport::ByteWriter w;
        w.U16(key).U16(code).Str(name).PadTo(68);
        writer.records.push_back(w.Data());
    }
    return writer.Build();
}

std::vector<std::wstring> Names(const std::vector<RegionEntryPtr>& list) {
    std::vector<std::wstring> names;
    for (const RegionEntryPtr& r : list) names.push_back(r->name + L"/" + std::to_wstring(r->code));
    return names;
}

// A code above 100 marks a default name, used when the asked language has no record, and is handed
// out less 100: 105 NULL becomes Null/5, while number 3 has a record for 7 and passes over 101.
// Number 84 is still listed, 85 is not.
TEST_F(PlaceRecordTest, RegionsTakeTheAskedLanguageOrTheDefault) {
    map_.extraFiles["Countries.fsr"] =
        RegionFile({{0, 105, "NULL"}, {3, 7, "HESSEN DE"}, {3, 101, "HESSE"}, {84, 107, "LAST"}, {85, 7, "AFTER"}});
    map_.extraFiles["FederalStates.fsr"] =
        RegionFile({{4 * 256, 7, "ZERO"}, {4 * 256 + 1, 7, "NORD"}, {4 * 256 + 54, 107, "SUED"}, {4 * 256 + 55, 7, "X"}});
    MapDatabase& db = Open();
    PlaceIndex index(cache_);
    uint8_t bytes[4] = {};
    index.Open(kFolder + L"\\europe.lvl", bytes);

    EXPECT_EQ(Names(index.ListRegionsOfCountry(7, db)),
              (std::vector<std::wstring>{L"Null/5", L"Hessen De/7", L"Last/7"}));
    // State keys are country * 256 + number. Of 1024, 1025, 1078 and 1079 only the numbers 1 and
    // 54 are listed; 0 and 55 lie outside the range.
    EXPECT_EQ(Names(index.ListPostalRegionsOfCountry(4, 7, db)), (std::vector<std::wstring>{L"Nord/7", L"Sued/7"}));
    // Language 9 has no record, so 101 HESSE is used and its code becomes 101 - 100 = 1.
    const RegionEntryPtr hesse = index.GetRegion(3, 9, db);
    ASSERT_TRUE(hesse);
    EXPECT_EQ(hesse->name, L"Hesse");
    EXPECT_EQ(hesse->defaultName, L"Hesse");
    EXPECT_EQ(hesse->code, 1);
    EXPECT_EQ(hesse->number, 3);
    EXPECT_FALSE(index.GetRegion(4, 7, db));
}

TEST_F(PlaceRecordTest, RegionsNeedTheirFiles) {
    MapDatabase& db = Open();
    PlaceIndex index(cache_);
    uint8_t bytes[4] = {};
    index.Open(kFolder + L"\\europe.lvl", bytes);
    EXPECT_TRUE(index.ListRegionsOfCountry(7, db).empty());
    EXPECT_EQ(PlaceLastCode(), 6);
    EXPECT_EQ(PlaceLastSeverity(), 1);
    EXPECT_TRUE(index.ListPostalRegionsOfCountry(4, 7, db).empty());
    EXPECT_EQ(PlaceLastCode(), 7);
    // Takes the combined key, 4 * 256 + 1 = 1025, where the list above takes the country by
    // itself.
    EXPECT_FALSE(index.GetPostalRegion(4 * 256 + 1, 7, db));
    EXPECT_EQ(PlaceLastCode(), 7);
}

}  // namespace
