/*
 * Runs POI searches over a fake address database with index files produced by the test writers. An
 * area search takes its hits from the area index in place of the map when the index table names
 * the area; a type search reads the type indexes of the map and its overmaps. Overmap hits are
 * merged into the same name-ordered list. Damaged area blocks must give only the entries that can
 * be read completely. The name markers and the archive mount are shared state, so the fixture sets
 * the first before and empties the second after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/mapinfo/NameMarkers.h"
#include "engine/mapdb/poisearch/AreaPoiIndexTable.h"
#include "engine/mapdb/poisearch/PoiQuery.h"
#include "engine/mapdb/poisearch/PoiSearch.h"
#include "engine/mapdb/poisearch/PoiTypeIndex.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/FakePoiDatabase.h"
#include "tests/support/writers/AreaPoiIndexWriter.h"
#include "tests/support/writers/PoiTypeIndexWriter.h"
#include "tests/support/writers/SfsArchiveWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using testsupport::FakeAddressDatabase;
using testsupport::FakeOvermap;
using testsupport::AreaPoiEntry;
using testsupport::PoiTypeEntry;

// A null name becomes "(null)", because building a std::string from a null pointer is undefined.
std::vector<std::string> Names(const PoiResultList& list) {
    std::vector<std::string> out;
    for (const PoiResult& r : list.Results()) out.push_back(r.name != nullptr ? r.name : "(null)");
    return out;
}

class PoiIndexFilesTest : public ::testing::Test {
protected:
    void SetUp() override { NameMarkers::Set('/', '\\', '~', '|'); }
    void TearDown() override { static_cast<void>(GetSharedArchiveMount()->UnmountAll()); }

    // The index of area 10 (and 20), with the map itself holding one more POI.
    void WriteAreaIndex(bool shortHeader) {
        testsupport::AreaPoiIndexWriter w;
        w.shortHeader = shortHeader;
        w.AddArea(10, {{0x00, 7, 501, "Zoo"},
                       {0x12, 7, 502, "Bahnhof"},       // part 1, mark 0x20
                       {0x100, 7, 503, "Flagged Out"},  // flags of 256 and above are not used
                       {0x00, 900, 504, "Other Code"}});
        w.AddArea(20, {{0x00, 7, 601, "Twenty"}});
        // Build also fills table_.offsets with the place of each area's block, so it has to run
        // before a search uses the table.
        root_.WriteFile(L"\\Card\\poi.idx", w.Build(table_.offsets));
        table_.path = L"\\Card\\poi.idx";
        table_.shortHeader = shortHeader;
        db_.areaIndex = &table_;
    }

    PoiQuery AreaQuery() const {
        PoiQuery q;
        q.kind = PoiQuery::kInAdminArea;
        q.area = GeoRectMicro{7900000, 49900000, 8100000, 50100000};
        q.areaId = 10;
        q.category.lowestCode = 0;
        q.category.endCode = 100;
        return q;
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    AreaPoiIndexTable table_;
    FakeAddressDatabase db_;
};

TEST_F(PoiIndexFilesTest, AreaIndexReplacesTheMapScanAndMergesInOrder) {
    for (bool shortHeader : {false, true}) {
        WriteAreaIndex(shortHeader);
        FakeOvermap overmap(0);
        overmap.map.AddPoint(8.0, 50.0, 3, L"Kiosk");
        db_.overmaps = {&overmap};
        db_.map.AddPoint(8.0, 50.0, 7, L"Map Poi");
        PoiQuery q = AreaQuery();
        // The default category sets no limit that matters here, so "Other Code" with 900 passes
        // beside the codes 3 and 7.
        q.category = PoiCategory();
        PoiSearch::Run(db_, q);
        EXPECT_EQ(Names(db_.results), (std::vector<std::string>{"Bahnhof", "Kiosk", "Other Code", "Zoo"}))
            << shortHeader;
        EXPECT_EQ(db_.map.queries, 0) << "index mode: the map itself is not scanned";
        const PoiResult& bahnhof = db_.results.Results()[0];
        EXPECT_EQ(bahnhof.flags, PoiResult::kFromAreaIndex | PoiResult::kFinished | 0x20 | 1);
        EXPECT_EQ(bahnhof.id, 502u);
        // Both header layouts must give the same four names, so the results and the map, with its
        // query counter, start afresh for the second pass.
        db_.results.Clear();
        db_.map = testsupport::FakePoiMap();
    }
}

TEST_F(PoiIndexFilesTest, AreaIndexInsideAMountedMapArchive) {
    testsupport::AreaPoiIndexWriter w;
    w.AddArea(10, {{0x00, 7, 501, "Zoo"}});
    SfsArchiveWriter archive;
    archive.AddFile("europe.pix", w.Build(table_.offsets));
    root_.WriteFile(L"\\Card\\Maps\\europe.map", archive.Build());
    ASSERT_TRUE(GetSharedArchiveMount()->Mount(L"\\Card\\Maps\\europe.map"));
    // No such file is written to the folder; the bytes exist only inside the mounted europe.map.
    table_.path = L"\\Card\\Maps\\europe.pix";
    table_.inArchive = true;
    db_.areaIndex = &table_;
    PoiSearch::Run(db_, AreaQuery());
    EXPECT_EQ(Names(db_.results), (std::vector<std::string>{"Zoo"}));
}

TEST_F(PoiIndexFilesTest, AreaIndexWithPostalCodeOrMissingFileFallsBack) {
    WriteAreaIndex(false);
    db_.map.AddPoint(8.0, 50.0, 7, L"Map Poi");
    db_.map.areaOf[100] = 10;
    db_.map.postalCodes[100] = L"1";
    // With a postal code in the query the map is scanned although the table lists area 10: "Map
    // Poi" is found, and "Zoo" from the index is not.
    PoiQuery q = AreaQuery();
    q.kind = PoiQuery::kByAreaAndPostalCode;
    q.postalCode = L"1";
    PoiSearch::Run(db_, q);
    EXPECT_EQ(Names(db_.results), (std::vector<std::string>{"Map Poi"}));

    // The table names the area but the file is gone: no results from it, no map scan.
    table_.path = L"\\Card\\missing.idx";
    // The list is not cleared between the two runs, so an empty result also shows that "Map Poi"
    // from the first one was dropped.
    PoiSearch::Run(db_, AreaQuery());
    EXPECT_TRUE(db_.results.Results().empty());
}

TEST_F(PoiIndexFilesTest, DamagedAreaBlocksAreBounded) {
    testsupport::AreaPoiIndexWriter w;
    w.AddArea(10, {{0, 7, 1, "First"}, {0, 7, 2, "Second"}});
    std::map<int32_t, uint32_t> offsets;
    const std::vector<uint8_t> good = w.Build(offsets);
    // The block of area 10 starts here, and its first four bytes hold the entry count that one of
    // the cases below overwrites.
    const uint32_t at = offsets[10];
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        uint32_t offset;
        size_t results;
    };
    std::vector<Case> cases;
    cases.push_back({"whole", good, at, 2});
    std::vector<uint8_t> bigCount = good;
    bigCount[at] = bigCount[at + 1] = bigCount[at + 2] = bigCount[at + 3] = 0xFF;
    cases.push_back({"count past the data", bigCount, at, 2});
    std::vector<uint8_t> longName = good;
    longName.back() = 'x';
    // The last seven bytes are the length byte and the six letters of "Second", so this index hits
    // the length.
    longName[longName.size() - 7] = 200;  // the second name claims 200 bytes
    cases.push_back({"name past the data", longName, at, 1});
    // Ten bytes take away the second name with its length byte and three bytes of the fields
    // before it; the first entry stays whole.
    cases.push_back({"cut inside an entry", std::vector<uint8_t>(good.begin(), good.end() - 10), at, 1});
    cases.push_back({"cut in the header", std::vector<uint8_t>(good.begin(), good.begin() + at + 6), at, 0});
    cases.push_back({"offset past the end", good, static_cast<uint32_t>(good.size() + 5), 0});
    // 0x90000000 is above 0x7FFFFFFF and would turn negative as a signed 32-bit offset.
    cases.push_back({"offset past 2 GB", good, 0x90000000u, 0});
    for (const Case& c : cases) {
        root_.WriteFile(L"\\Card\\bad.idx", c.bytes);
        AreaPoiIndexTable table;
        table.path = L"\\Card\\bad.idx";
        table.offsets[10] = c.offset;
        PoiResultList list;
        std::vector<PoiResult> results;
        PoiSearch::ReadAreaPoiIndex(table, 10, list, results, PoiQuery());
        EXPECT_EQ(results.size(), c.results) << c.what;
        // The vector still holds the entries of the first call, so an unknown area must leave its
        // size unchanged.
        PoiSearch::ReadAreaPoiIndex(table, 11, list, results, PoiQuery());  // not in the table
        EXPECT_EQ(results.size(), c.results) << c.what;
    }
}

TEST_F(PoiIndexFilesTest, TypeSearchWalksTheMapsAndOvermapsTypeIndexes) {
    root_.WriteFile(L"\\Card\\types.fsr", testsupport::BuildPoiTypeIndex({
                                              {4, 7, "Museum", 11, 150},
                                              {5, 7, "Hotel Zentral", 21, 150},
                                              {5, 8, "Hotel am Park", 22, 50},  // class below 100
                                              {5, 9, "Pension", 23, 60},
                                              {5, 300, "Filtered", 24, 150},
                                              {6, 7, "Church", 31, 150},
                                          }));
    root_.WriteFile(L"\\Card\\overmap.fsr", testsupport::BuildPoiTypeIndex({{5, 2, "Hostel", 41, 150}}));
    FileCachePtr cache = FileCache::Create(64);
    PoiTypeIndex own(cache);
    PoiTypeIndex other(cache);
    ASSERT_TRUE(own.Open(L"\\Card\\types.fsr", false));
    ASSERT_TRUE(other.Open(L"\\Card\\overmap.fsr", false));
    FakeOvermap overmap(2);
    overmap.typeIndex = &other;
    db_.overmaps = {&overmap};
    db_.typeIndex = &own;

    PoiQuery q;
    q.kind = PoiQuery::kByType;
    q.typeNumber = 5;
    // Stored classes 150 and 50 both match 50 here, and the result for the one below 100 carries
    // kAlternate. "Pension", with class 60 and code 9, and "Filtered", with code 300, drop out.
    q.poiClass = 50;
    q.category.codes = {7, 8, OvermapCode(2, 2)};
    PoiSearch::Run(db_, q);
    // Case does not count in this order: by byte value the Z of "Zentral" would come before the a
    // of "am".
    ASSERT_EQ(Names(db_.results), (std::vector<std::string>{"Hostel", "Hotel am Park", "Hotel Zentral"}));
    const PoiResult& park = db_.results.Results()[1];
    EXPECT_EQ(park.flags & PoiResult::kAlternate, PoiResult::kAlternate);
    EXPECT_EQ(park.id, 22u);
    EXPECT_EQ(park.code, 8);
    EXPECT_EQ(db_.results.Results()[0].code, OvermapCode(2, 2));
    EXPECT_EQ(db_.results.Results()[0].overmap, &overmap);

    // Any class, but a type number without records.
    q.poiClass = -1;
    q.typeNumber = 9;
    PoiSearch::Run(db_, q);
    EXPECT_TRUE(db_.results.Results().empty());

    // A missing type index contributes nothing.
    db_.typeIndex = nullptr;
    overmap.typeIndex = nullptr;
    q.typeNumber = 5;
    PoiSearch::Run(db_, q);
    EXPECT_TRUE(db_.results.Results().empty());

    FsrIterator it;
    // A key without records must leave the iterator invalid; the search for key 6 then reuses the
    // same iterator.
    EXPECT_FALSE(FindByShortKey(own.File(), 99, it));
    EXPECT_FALSE(it.IsValid());
    ASSERT_TRUE(FindByShortKey(own.File(), 6, it));
    PoiTypeRecord rec;
    ASSERT_TRUE(rec.Read(it.Record(), it.RecordSize()));
    EXPECT_EQ(rec.name, "Church");
    // 73 bytes are too few for a record, so the read is refused although the data behind the
    // pointer is whole.
    EXPECT_FALSE(rec.Read(it.Record(), 73));
}

}  // namespace
