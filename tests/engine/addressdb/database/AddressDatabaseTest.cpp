/*
 * Tests the address database on a small generated map, and the ExStreet index on its own. The
 * fixture collects the file contents in map_, Open() writes them out and opens the map engine db_,
 * and adb_ is then opened on the same path. That order matters: a change to map_ has no effect
 * once db_ is open, and adb_ refuses to open without an open engine. Failures are read from the
 * calling thread's error record, so several tests clear or preset it before the step they check.
 */
#include "engine/addressdb/database/AddressDatabaseImpl.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/addressdb/database/ExStreetIndex.h"
#include "engine/addressdb/database/StreetSearchCache.h"
#include "engine/addressdb/index/IAddressIndex.h"
#include "engine/addressdb/view/IAddressView.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/mapdb/places/PlaceResult.h"
#include "engine/mapdb/records/FsrFile.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/files/Win32File.h"
#include "platform/threads/Sync.h"
#include "tests/engine/addressdb/StreetMapTestBase.h"
#include "tests/support/writers/ExStreetFileWriter.h"
#include "tests/support/writers/PlaceIndexFilesWriter.h"
#include "tests/support/writers/StreetElementFileWriter.h"

namespace {

using testsupport::ExStreetBlock;

// Gives -1 when the thread has no error record, so an expected 0 also proves that a record exists.
int LastCode() { return GetThreadErrorInfo() ? GetThreadErrorInfo()->GetCode() : -1; }
int LastSeverity() { return GetThreadErrorInfo() ? GetThreadErrorInfo()->GetSeverity() : -1; }

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

const char* const kStreetFiles[] = {
    "Cities.stb",       "Cities.stc_0",        "CStreets.stb",     "CStreets.stc_0",
    "CStreets.itbl",    "AreaRecsFull.bin",    "CStreetAreas.lst", "CStreetCross.lst",
    "CStreetHN.bin",    "CStreetAreaReps.bin", "CStreetCrossReps.bin",
};

using Entries = std::map<uint32_t, uint32_t>;

class AddressDatabaseTest : public StreetMapTestBase {
protected:
    // One zero byte per street file is enough here, as the availability test gets 1 for streets
    // and crossings from such files. The postal codes carry distinct rectangles so that a lookup
    // shows which record it found.
    void SetUp() override {
        for (const char* name : kStreetFiles) map_.extraFiles[name] = {0};
        map_.extraFiles["PLZes.fsr"] = testsupport::PostalCodeFile(1, {{0, "60311", -1, {1, 2, 3, 4}},
                                                                      {0, "60313", -1, {5, 6, 7, 8}},
                                                                      {0, "61440", -1, {9, 9, 9, 9}}})
                                           .Build();
        testsupport::StreetElementFileWriter streets;
        streets.areas.emplace_back(5, std::vector{testsupport::StreetElementEntry::Named("Hauptstr.", {1}, {})});
        map_.extraFiles["LStreet.stre"] = streets.Build();
    }

    std::vector<uint8_t> Availability() {
        const AddressAvailability a = adb_.GetAvailability();
        return {a.bytes.begin(), a.bytes.end()};
    }

    const std::wstring kMapPath = kFolder + L"\\europe.lvl";
    // Keeps a pointer to db_, which is a base class member and so is built before adb_ and
    // destroyed after it.
    AddressDatabaseImpl adb_{&db_};
};

TEST_F(AddressDatabaseTest, ConstructionVersionAndCloseBeforeOpen) {
    // Leaves an old error on the thread, so the zeros below show that the constructor resets the
    // record.
    SetThreadErrorInfo(12, 99, 2, L"", L"", -1);
    AddressDatabaseImpl adb(&db_);
    EXPECT_EQ(LastCode(), 0);
    EXPECT_EQ(LastSeverity(), 0);
    EXPECT_STREQ(adb.GetVersion(), L"7.1.3");
    adb.Close();
    EXPECT_FALSE(adb.IsOpen());
    EXPECT_EQ(LastCode(), 0);
    Open();
    ASSERT_TRUE(adb.Open(kMapPath));
    EXPECT_STREQ(adb.GetVersion(), L"7.1.3");
    // Both calls must lead to the same record, not to two with equal contents.
    EXPECT_EQ(adb.GetErrorInfo(), GetThreadErrorInfo());
}

// Three refusals: no engine gives code 3, an engine that is not open gives 2, and an open map of
// the wrong kind gives 3 again. The kind has to be set before Open() writes the folder.
TEST_F(AddressDatabaseTest, OpenNeedsAnOpenEngine) {
    AddressDatabaseImpl none(nullptr);
    EXPECT_FALSE(none.Open(kMapPath));
    EXPECT_EQ(LastCode(), 3);
    EXPECT_EQ(LastSeverity(), 2);
    EXPECT_FALSE(adb_.Open(kMapPath));
    EXPECT_EQ(LastCode(), 2);
    // A map of the kind without the area database has no address data.
    map_.elements.mapKind = 1;
    Open();
    EXPECT_FALSE(adb_.Open(kMapPath));
    EXPECT_EQ(LastCode(), 3);
    EXPECT_FALSE(adb_.IsOpen());
}

// The files fall into three groups. Without the house number or crossing representative file just
// the crossings go, without the index or area records the streets go too, and without a Cities
// file the open itself fails.
TEST_F(AddressDatabaseTest, AvailabilityFollowsTheStreetFiles) {
    struct Case {
        const char* missing;
        bool opened;
        uint8_t streets;
        uint8_t crossings;
    } const cases[] = {
        {"", true, 1, 1},
        {"CStreetHN.bin", true, 1, 0},
        {"CStreetCrossReps.bin", true, 1, 0},
        {"CStreets.itbl", true, 0, 0},
        {"AreaRecsFull.bin", true, 0, 0},
        {"Cities.stc_0", false, 0, 0},
        {"Cities.stb", false, 0, 0},
    };
    int folderNumber = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        map_.omitted = {c.missing};
        // A new folder per case keeps a file written for an earlier case from standing in for the
        // omitted one.
        const std::wstring folder = L"\\Card\\Maps\\M" + std::to_wstring(++folderNumber);
        map_.WriteFolder(root_, folder);
        ASSERT_TRUE(db_.Open((folder + L"\\europe.lvl").c_str(), 0));
        // Neither database is closed between cases, so Open must replace the state of the previous
        // map: byte 4 goes from 1 in the third case to 0 in the fourth.
        EXPECT_EQ(adb_.Open(folder + L"\\europe.lvl"), c.opened);
        EXPECT_EQ(adb_.IsOpen(), c.opened);
        const std::vector<uint8_t> bytes = Availability();
        EXPECT_EQ(bytes[4], c.streets);
        EXPECT_EQ(bytes[5], c.crossings);
        // The place index and the street element file are opened either way.
        EXPECT_EQ(bytes[1], 1);
        EXPECT_EQ(bytes[2], 1);
        EXPECT_TRUE(adb_.GetStreetElementFile().IsOpen());
        EXPECT_EQ(adb_.HasGeoStreets(), c.opened);
    }
}

TEST_F(AddressDatabaseTest, DirectoryEndsWithABackslash) {
    Open();
    // A forward slash also ends the folder part. The file name is dropped and the result ends in a
    // backslash.
    ASSERT_TRUE(adb_.Open(kFolder + L"/MapInfo.txt"));
    EXPECT_EQ(adb_.GetDirectory(), kFolder + L"\\");
    EXPECT_TRUE(adb_.IsReady());
}

TEST_F(AddressDatabaseTest, CloseClearsEverything) {
    Open();
    ASSERT_TRUE(adb_.Open(kMapPath));
    // Puts a block into the cache first, so the count of 0 after Close shows that it was emptied.
    ASSERT_NE(adb_.GetSearchCache().AddBlock(), nullptr);
    adb_.Close();
    EXPECT_FALSE(adb_.IsOpen());
    EXPECT_FALSE(adb_.HasGeoStreets());
    EXPECT_EQ(Availability(), std::vector<uint8_t>(6, 0));
    EXPECT_FALSE(adb_.GetStreetElementFile().IsOpen());
    EXPECT_EQ(adb_.GetSearchCache().GetBlockCount(), 0u);
    EXPECT_EQ(adb_.GetPrimaryNameIndex()->IsOpen(), false);
}

TEST_F(AddressDatabaseTest, ExStreetVersions) {
    // Two linked blocks at 0 and 24. An entry maps the key to the position just after it, so key 7
    // at 0 gives 4 and key 9 at 24 gives 28. The last link, 48, equals the file size and ends the
    // chain.
    const std::vector<uint8_t> chain = testsupport::ExStreetChainFile({{0, 7, 0, 24}, {24, 9, 0, 48}}, 48);
    struct Case {
        const char* version;
        std::vector<uint8_t> file;
        Entries entries;
        int code;
    } const cases[] = {
        {"", chain, {{7, 4}, {9, 28}}, 0},
        {"0", chain, {{7, 4}, {9, 28}}, 0},
        {"1", testsupport::ExStreetTableFile({{3, 100}, {5, 200}}, 8), {{3, 100}, {5, 200}}, 0},
        {"-1", chain, {}, 0},
        {"2", chain, {}, 11},
    };
    // Version 0 reads the chain and 1 reads a table. With -1 nothing is loaded and code 11 is not
    // set, while 2 sets code 11 with severity 1. The database opens in each case, so a bad version
    // costs just these entries.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        map_.extraFiles["ExStreet.stre"] = c.file;
        map_.mapInfo += std::string("ExStreetsVersion=") + c.version + "\r\n";
        // Open() writes the folder only while db_ is closed, so without this the new version line
        // would never reach the disk.
        db_.Close();
        Open();
        AddressDatabaseImpl adb(&db_);
        EXPECT_TRUE(adb.Open(kMapPath));
        EXPECT_EQ(adb.GetExStreetIndex().Entries(), c.entries);
        if (c.code != 0) {
            EXPECT_EQ(LastCode(), c.code);
            EXPECT_EQ(LastSeverity(), 1);
        } else {
            EXPECT_NE(LastCode(), 11);
        }
        // Cuts the version line off again, or the next case would have two of them.
        map_.mapInfo.resize(map_.mapInfo.find("ExStreetsVersion"));
    }
}

TEST_F(AddressDatabaseTest, ArchivePackedMapOpensAlike) {
    map_.extraFiles["ExStreet.stre"] = testsupport::ExStreetChainFile({{0, 7, 0, 24}, {24, 9, 0, 48}}, 48);
    map_.extraFiles["Info.rte"] = Bytes("[MAPINFO]\r\nGEOSTREETS=0\r\n");
    map_.omitted = {"CStreetHN.bin"};
    Open();
    ASSERT_TRUE(adb_.Open(kMapPath));
    const std::vector<uint8_t> plain = Availability();
    // Byte 5 is 0 because CStreetHN.bin is left out. Byte 2 is 0 here but 1 in
    // AvailabilityFollowsTheStreetFiles, which adds no Info.rte with GEOSTREETS=0.
    EXPECT_EQ(plain, (std::vector<uint8_t>{0, 1, 0, 0, 1, 0}));
    adb_.Close();
    db_.Close();

    const std::wstring archive = L"\\Card\\Packed\\europe.map";
    root_.WriteFile(archive, map_.BuildArchive());
    ASSERT_TRUE(db_.Open(archive.c_str(), 0));
    AddressDatabaseImpl packed(&db_);
    ASSERT_TRUE(packed.Open(archive));
    const AddressAvailability packedBytes = packed.GetAvailability();
    EXPECT_EQ(std::vector<uint8_t>(packedBytes.bytes.begin(), packedBytes.bytes.end()), plain);
    // The plain open fails inside the archive; the archive layer serves the file.
    EXPECT_EQ(packed.GetExStreetIndex().Entries(), (Entries{{7, 4}, {9, 28}}));
    EXPECT_TRUE(packed.GetStreetElementFile().IsOpen());
}

TEST_F(AddressDatabaseTest, PostalCodesWithNextLetters) {
    Open();
    ASSERT_TRUE(adb_.Open(kMapPath));
    NextLetterSet set;
    // A letter from before the search, which must be gone afterwards. The prefix 6031 fits 60311
    // and 60313, so the next letters are 1 and 3.
    set.Add('Z');
    PostalCodeCursorPtr cursor = adb_.FindPostalCodes(L"6031", 0, &set);
    ASSERT_TRUE(cursor && cursor->IsValid());
    EXPECT_EQ(cursor->MakeResult()->name, "60311");
    EXPECT_TRUE(set.Contains('1'));
    EXPECT_TRUE(set.Contains('3'));
    EXPECT_FALSE(set.Contains('4'));
    EXPECT_FALSE(set.Contains('Z'));
    // A failed search empties the set as well, so the caller does not see letters of the search
    // before.
    EXPECT_FALSE(adb_.FindFullPostalCodes(L"6", 1, &set));
    EXPECT_EQ(LastCode(), 9);
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_EQ(adb_.GetCityArea(0, L"60313", -1), (GeoRectMicro{5, 6, 7, 8}.ToGeoRect()));
}

TEST_F(AddressDatabaseTest, QueryObjectsComeFromThisDatabase) {
    Open();
    ASSERT_TRUE(adb_.Open(kMapPath));
    // The caller owns the index and the view. Both are destroyed at the end of the test, before
    // adb_.
    std::unique_ptr<IAddressIndex> index = adb_.CreateAddressIndex();
    ASSERT_TRUE(index);
    AddressDatabaseImpl none(nullptr);
    EXPECT_FALSE(none.CreateAddressIndex());
    EXPECT_EQ(LastCode(), 17);
    std::unique_ptr<IAddressView> view = adb_.CreateAddressView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->ResolvePlace(nullptr), nullptr);
}

TEST_F(AddressDatabaseTest, WritersWaitForReaders) {
    Open();
    ASSERT_TRUE(adb_.Open(kMapPath));
    ReadWriteLock& lock = adb_.GetLock();
    // This thread holds the lock as a reader, so the writing calls below need threads of their
    // own; made here, they would wait for a lock that this thread itself holds.
    ASSERT_TRUE(lock.LockShared(platform::kInfinite));

    // A second reader runs beside the first.
    platform::Event readerDone(true, false);
    std::thread reader([&] {
        EXPECT_TRUE(adb_.IsOpen());
        readerDone.Set();
    });
    EXPECT_EQ(platform::WaitForSingleObject(&readerDone, 10000), platform::kWaitObject0);
    reader.join();

    for (int op = 0; op < 3; ++op) {
        SCOPED_TRACE(op);
        platform::Event writerDone(true, false);
        std::thread writer([&] {
            if (op == 0) adb_.ResetSearchCache();
            if (op == 1) adb_.Close();
            if (op == 2) static_cast<void>(adb_.Open(kMapPath));
            writerDone.Set();
        });
        // The timeout shows that the call is held up by the reader. Once the lock is released the
        // same call must finish, and the lock is taken again for the next round.
        EXPECT_EQ(platform::WaitForSingleObject(&writerDone, 50), platform::kWaitTimeout);
        lock.UnlockShared();
        EXPECT_EQ(platform::WaitForSingleObject(&writerDone, 10000), platform::kWaitObject0);
        writer.join();
        ASSERT_TRUE(lock.LockShared(platform::kInfinite));
    }
    // Matches the LockShared at the end of the last round.
    lock.UnlockShared();
}

// A broken link ends the load but keeps the entries read so far, and Load still returns true. A
// link to 22 in a 24-byte file leaves too little for a key. A link to 24 in a 30-byte file leaves
// six bytes, enough for key 0 at 24 and its entry 28, but not for a link. A link back to a key
// already held must end the load too, or it would run forever.
TEST(ExStreetIndexTest, DamagedChainsEndTheLoad) {
    SfsModuleInit sfs;
    TempDeviceRoot root;
    const std::wstring path = L"\\Card\\ExStreet.stre";
    struct Case {
        const char* what;
        std::vector<ExStreetBlock> blocks;
        size_t size;
        Entries entries;
    } const cases[] = {
        {"back to the start", {{0, 7, 0, 24}, {24, 9, 0, 0}}, 48, {{7, 4}, {9, 28}}},
        {"to itself", {{0, 7, 0, 0}}, 24, {{7, 4}}},
        {"past the file", {{0, 7, 0, 1000}}, 24, {{7, 4}}},
        {"key cut short", {{0, 7, 0, 22}}, 24, {{7, 4}}},
        {"block cut short", {{0, 7, 0, 24}}, 30, {{7, 4}, {0, 28}}},
        {"repeated key", {{0, 7, 0, 12}, {12, 7, 0, 24}}, 24, {{7, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        root.WriteFile(path, testsupport::ExStreetChainFile(c.blocks, c.size));
        ExStreetIndex index;
        // A new index has version 1, which reads tables, so the chain format has to be chosen
        // before Load.
        index.SetVersion(0);
        Win32File file;
        EXPECT_TRUE(index.Load(file, path));
        EXPECT_EQ(index.Entries(), c.entries);
        EXPECT_EQ(index.GetPath(), path);
    }
}

TEST(ExStreetIndexTest, LoadsAddKeysAndKeepFirstOffsets) {
    SfsModuleInit sfs;
    TempDeviceRoot root;
    ExStreetIndex index;
    EXPECT_EQ(index.GetVersion(), 1);
    root.WriteFile(L"\\Card\\a.stre", testsupport::ExStreetTableFile({{3, 100}, {5, 200}}));
    root.WriteFile(L"\\Card\\b.stre", testsupport::ExStreetTableFile({{5, 999}, {6, 300}}, 12));
    Win32File file;
    ASSERT_TRUE(index.Load(file, L"\\Card\\a.stre"));
    // Nothing is cleared between loads: key 5 keeps 200 rather than 999, and key 6 is added.
    ASSERT_TRUE(index.Load(file, L"\\Card\\b.stre"));
    EXPECT_EQ(index.Entries(), (Entries{{3, 100}, {5, 200}, {6, 300}}));
    ClearThreadErrorInfo();
    // A missing file makes Load return false with a mild error and leaves the three entries in
    // place.
    EXPECT_FALSE(index.Load(file, L"\\Card\\missing.stre"));
    EXPECT_EQ(LastCode(), 10);
    EXPECT_EQ(LastSeverity(), 1);
    EXPECT_EQ(index.Entries().size(), 3u);
}

}  // namespace
