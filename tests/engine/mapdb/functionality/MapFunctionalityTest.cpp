// Map listing, selection, versions and POI overmaps against a fake core.
#include "engine/mapdb/functionality/MapFunctionality.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/functionality/FileDataKey.h"
#include "engine/mapdb/functionality/IOnboardServer.h"
#include "engine/mapdb/functionality/MapAddressDatabase.h"
#include "engine/mapdb/functionality/PoiCategoryTable.h"
#include "engine/mapdb/functionality/MapCoreLink.h"
#include "foundation/crypto/Sha1.h"
#include "foundation/files/Win32File.h"
#include "foundation/files/DataFileSelectors.h"
#include "tests/foundation/sfs/SfsTestFixture.h"
#include "tests/support/MiniMapFolder.h"

namespace {

// Runs MapFunctionality on a FakeCore that hands it a fake server, address database and category
// table, so selection and overmaps work without a real map engine; the bounds test alone puts an
// opened MapDatabase behind the server. The server's OpenMap sets the address database's open flag
// and that database's own CloseMap clears it, so the two fakes together decide whether a map
// counts as open. Tests change the fakes between calls to steer the component. The coordinate mode
// is static in MapDatabase and outlives a test, so a test that changes it has to put it back.
struct FakeAddressDb : MapAddressDatabase {
    bool open = false;
    // The id AddOvermap hands out; 0xFFFF stands for a refused overmap.
    int nextId = 3;
    // Opening an overmap's element store publishes its coordinate mode.
    int32_t overmapMode = 1;
    std::vector<std::wstring> added;
    // Kept so that a test can see that the component passed its cache on.
    FileCachePtr cache;
    bool IsMapOpen() override { return open; }
    void CloseMap() override { open = false; }
    int AddOvermap(const wchar_t* path) override {
        added.emplace_back(path);
        MapDatabase::SetCoordinateMode(overmapMode);
        return nextId;
    }
    void RemoveOvermap(const wchar_t*) override {}
    void RemoveAllOvermaps() override {}
};

struct FakeServer : IOnboardServer {
    std::vector<std::wstring> maps;
    // Borrowed from FakeCore, which sets it in its constructor; OpenMap writes through it without
    // a check.
    FakeAddressDb* db = nullptr;
    int closes = 0;
    std::wstring opened;
    void GetMapList(std::vector<std::wstring>& out, bool) override { out = maps; }
    bool OpenMap(const wchar_t* path) override {
        opened = path;
        db->open = true;
        return true;
    }
    // Counts the calls and leaves the open flag alone, so a map counts as closed only after the
    // address database's CloseMap as well.
    bool CloseMap() override {
        ++closes;
        return true;
    }
    MapDatabasePtr database;
    // Built on whatever database is set at the time of the call; with none, the component reports
    // null bounds.
    RetrievalEnginePtr GetRetrievalEngine() override { return CreateRetrievalEngine(database); }
};

// Keyed by data key, so adding a second entry with the same key would replace the first. An
// unknown key gives nullptr.
struct FakeTable : PoiCategoryTable {
    std::map<uint32_t, PoiOvermapEntryPtr> overmaps;
    void AddOvermap(const PoiOvermapEntryPtr& e) override { overmaps[e->GetDataKey()] = e; }
    void RemoveOvermap(const PoiOvermapEntryPtr& e) override { overmaps.erase(e->GetDataKey()); }
    PoiOvermapEntryPtr FindOvermap(uint32_t key) override {
        auto it = overmaps.find(key);
        return it == overmaps.end() ? nullptr : it->second;
    }
    const std::map<uint32_t, PoiOvermapEntryPtr>& Overmaps() const override { return overmaps; }
};

// Returns the same database and table whenever the component asks for one, which lets a test look
// at the very objects the component works with. The server's raw pointer is set in the constructor
// body, once the shared database exists.
struct FakeCore : MapCoreLink {
    bool coreOpen = true;
    FakeServer server;
    std::shared_ptr<FakeAddressDb> db = std::make_shared<FakeAddressDb>();
    std::shared_ptr<FakeTable> table = std::make_shared<FakeTable>();
    FakeCore() { server.db = db.get(); }
    bool IsCoreOpen() const override { return coreOpen; }
    IOnboardServer* GetOnboardServer() override { return &server; }
    void MapAboutToChange() override {}
    void MapChanged() override {}
    std::wstring GetDataPath() override { return L"\\Data\\"; }
    std::shared_ptr<MapAddressDatabase> CreateAddressDatabase(const FileCachePtr& cache) override {
        db->cache = cache;
        return db;
    }
    std::shared_ptr<PoiCategoryTable> CreatePoiCategoryTable() override { return table; }
};

// Answers the question put during SelectMap the same way whatever map it is asked about.
struct Answer : MapFunctionality::SelectHandler {
    bool yes;
    explicit Answer(bool y) : yes(y) {}
    bool Allow(const wchar_t*, int) override { return yes; }
};
struct OvermapYes : MapFunctionality::OvermapHandler {
    bool Allow(const PoiOvermapEntryPtr&) override { return true; }
};

// Records what a listener list hands it.
template <class Arg, class Stored = Arg>
struct Recorder : ListenerDelegate<Arg> {
    // Not owned: the vector has to outlive the recorder and the listener list that holds it.
    std::vector<Stored>* heard;
    explicit Recorder(std::vector<Stored>* into) : heard(into) {}
    void Detach() override {}
    void Invoke(Arg argument) override {
        // A nullptr_t argument carries nothing, so a default value, 0 for int, marks one call.
        // Other arguments are converted, which turns a passed wchar_t pointer into a string of its
        // own that stays valid after the call.
        if constexpr (std::is_same_v<Arg, std::nullptr_t>) {
            heard->push_back(Stored{});
        } else {
            heard->push_back(Stored(argument));
        }
    }
    // The vector's address is the identity, so two recorders over the same vector count as the
    // same listener when one is removed.
    const void* GetTarget() const override { return heard; }
};

// Carries both keys at once, so that a test can tell which of them a given kind is matched by.
struct FakeResult : PoiResultInfo {
    int kind;
    uint32_t categoryKey;
    uint32_t poiKey;
    FakeResult(int k, uint32_t category, uint32_t poi) : kind(k), categoryKey(category), poiKey(poi) {}
    int GetKind() const override { return kind; }
    uint32_t GetCategoryOvermapKey() const override { return categoryKey; }
    uint32_t GetOvermapDataKey() const override { return poiKey; }
};

class MapFunctionalityTest : public SfsFixture {
protected:
    MapFunctionalityTest() : core_(std::make_shared<FakeCore>()) {
        // A.map states a version, B.map is an archive without one, and Plain is a bare data
        // folder. Missing.map is listed by the server below but not written.
        Write(L"\\Card\\A.map", SfsArchiveWriter().AddFile("MapInfo.txt", "[MapImport]\r\nVersion=6.2.13\r\n").Build());
        Write(L"\\Card\\B.map", SfsArchiveWriter().AddFile("x.dat", "x").Build());
        Write(L"\\Card\\Plain\\kwa\\a.rd", {1});
        core_->server.maps = {L"\\Card\\A.map", L"\\Card\\Missing.map", L"\\Card\\B.map", L"\\Card\\Plain"};
        maps_ = std::make_unique<MapFunctionality>(core_, 256, L"\\RariDid.ini", L"");
        maps_->OnCoreOpened();
    }
    // The component goes first, while the core, the archive module and the fixture's files still
    // exist.
    ~MapFunctionalityTest() override { maps_.reset(); }

    std::shared_ptr<FakeCore> core_;
    SfsModuleInit sfs_;
    std::unique_ptr<MapFunctionality> maps_;
};

TEST_F(MapFunctionalityTest, ListsExistingConfiguredMapsInOrder) {
    // Drops the plain folder. Of the three left, Missing.map is skipped because its file isn't
    // there, so the count is 2.
    core_->server.maps.pop_back();
    std::vector<std::wstring> list;
    EXPECT_EQ(maps_->GetMapList(list), 2);
    EXPECT_EQ(list, (std::vector<std::wstring>{L"\\Card\\A.map", L"\\Card\\B.map"}));
    core_->coreOpen = false;
    // A closed core gives -1, which differs from an empty list's 0.
    EXPECT_EQ(maps_->GetMapList(list), -1);
}

TEST_F(MapFunctionalityTest, SelectsMapsAndReadsTheirVersion) {
    Answer yes(true);
    // The path matches whatever its letter case, and the server gets the spelling from its own
    // list.
    EXPECT_EQ(maps_->SelectMap(L"\\card\\a.MAP", &yes), 0);
    EXPECT_EQ(core_->server.opened, L"\\Card\\A.map");
    std::wstring version;
    maps_->GetMapVersion(version);
    EXPECT_EQ(version, L"6.2.13");
    EXPECT_TRUE(maps_->IsMapVersionAbove(L"6.2.12"));

    const int closes = core_->server.closes;
    EXPECT_EQ(maps_->SelectMap(L"\\Card\\A.map", nullptr), 0);  // already open: kept
    EXPECT_EQ(core_->server.closes, closes);
    // Both give 1: the first isn't in the server's list, the second is listed but has no file.
    EXPECT_EQ(maps_->SelectMap(L"\\Card\\Other.map", &yes), 1);
    EXPECT_EQ(maps_->SelectMap(L"\\Card\\Missing.map", &yes), 1);

    Answer no(false);
    // Refusal gives 2 and costs the open map: over the two failed selections and this one there is
    // exactly one close, and no map is open afterwards.
    EXPECT_EQ(maps_->SelectMap(L"\\Card\\B.map", &no), 2);
    EXPECT_EQ(core_->server.closes, closes + 1);
    EXPECT_FALSE(maps_->IsMapOpen(nullptr));

    EXPECT_EQ(maps_->SelectMap(L"\\Card\\Plain", &yes), 0);
    // The string still holds 6.2.13 from before, so a map without a version has to empty it.
    maps_->GetMapVersion(version);
    EXPECT_EQ(version, L"");
    std::wstring current;
    maps_->GetCurrentMap(current);
    EXPECT_EQ(current, L"\\Card\\Plain");
}

TEST_F(MapFunctionalityTest, ListenersHearOfClosedAndChangedMaps) {
    std::vector<int> closed;
    std::vector<std::wstring> changed;
    ASSERT_TRUE(maps_->GetMapClosedListeners().Add(std::make_unique<Recorder<std::nullptr_t, int>>(&closed)));
    ASSERT_TRUE(maps_->GetMapChangedListeners().Add(
        std::make_unique<Recorder<const wchar_t*, std::wstring>>(&changed)));
    Answer yes(true);
    ASSERT_EQ(maps_->SelectMap(L"\\Card\\A.map", &yes), 0);
    // Selecting with no map open reports a change but no close; the switch to B.map below reports
    // both.
    EXPECT_TRUE(closed.empty());  // nothing was open
    ASSERT_EQ(maps_->SelectMap(L"\\Card\\B.map", &yes), 0);
    EXPECT_EQ(closed.size(), 1u);
    EXPECT_EQ(changed, (std::vector<std::wstring>{L"\\Card\\A.map", L"\\Card\\B.map"}));

    // Removed listeners hear nothing more.
    const Recorder<std::nullptr_t, int> same(&closed);
    // The recorder passed here isn't the object that was added, so removal has to go by GetTarget.
    // The changed-map list is separate and keeps its listener.
    maps_->GetMapClosedListeners().Remove(same);
    maps_->CloseMap();
    EXPECT_EQ(closed.size(), 1u);
    EXPECT_EQ(maps_->GetMapChangedListeners().Count(), 1u);
}

TEST_F(MapFunctionalityTest, ArchiveReadErrorsReachTheirListenersWhileTheComponentLives) {
    // The entry's second block ends past the end of the shortened archive.
    std::vector<uint8_t> archive = SfsArchiveWriter().AddFile("a.txt", SfsSampleText(40000)).Build();
    archive.resize(archive.size() - 1000);
    ASSERT_TRUE(WriteAndMount(L"\\Card\\Broken.sfs", archive, L"\\Broken"));
    std::vector<uint32_t> codes;
    ASSERT_TRUE(maps_->GetReadErrorListeners().Add(std::make_unique<Recorder<uint32_t>>(&codes)));
    // Reads the whole file in one call, so the damaged second block is reached. The read must
    // fail, yet the handle still closes normally.
    const auto readAll = [] {
        platform::Handle h = OpenRead(L"\\Broken\\a.txt");
        std::vector<uint8_t> buffer(40000);
        uint32_t got = 0;
        EXPECT_FALSE(SFS_Read(h, buffer.data(), static_cast<uint32_t>(buffer.size()), &got, nullptr));
        EXPECT_TRUE(SFS_Close(h));
    };
    readAll();
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0] & 3u, 2u);  // fewer bytes arrived than asked

    // The same failing read is repeated without the component. The count stays at 1, so its
    // destructor must have stopped it listening to the archive layer.
    maps_.reset();
    readAll();
    EXPECT_EQ(codes.size(), 1u);
}

TEST_F(MapFunctionalityTest, BoundsComeFromTheServersMapDatabase) {
    EXPECT_TRUE(maps_->GetMapBounds().IsNull());  // the server has no database
    testsupport::MiniMapFolder mini;
    mini.WriteFolder(root_, L"\\Card\\Mini");
    // Opened by the test through a cache of its own; the component reaches it by way of the
    // server's retrieval engine.
    const MapDatabasePtr database(new MapDatabase(FileCache::Create(256)));
    ASSERT_TRUE(database->Open(L"\\Card\\Mini\\europe.lvl", 0));
    core_->server.database = database;
    const GeoRect bounds = maps_->GetMapBounds();
    EXPECT_FALSE(bounds.IsNull());
    EXPECT_EQ(bounds.x0, database->GetBounds().x0);
    EXPECT_EQ(bounds.y1, database->GetBounds().y1);
    EXPECT_EQ(maps_->GetCoordinateMode(), MapDatabase::GetCoordinateMode());
    // The database is still set and open here, so the null bounds come from the closed core.
    core_->coreOpen = false;
    EXPECT_TRUE(maps_->GetMapBounds().IsNull());
    core_->coreOpen = true;
    // The server lets go of the database before it is closed, so a later engine can't be built on
    // a closed one.
    core_->server.database = nullptr;
    database->Close();
    EXPECT_NE(core_->db->cache, nullptr);  // the address database reads through the component's cache
}

class DataKeyTest : public SfsFixture {};

TEST_F(DataKeyTest, DigestsAtMostFiveHundredTwelveBytePieces) {
    for (size_t size : {size_t(100), size_t(5000)}) {
        std::vector<uint8_t> bytes = SfsSampleNoise(size, 7);
        Write(L"\\k.dat", bytes);
        Win32File file;
        ASSERT_TRUE(file.Open(L"\\k.dat", kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess));
        const uint32_t key = FileDataKey(file, 2048);
        (void)file.Close();
        Sha1 sha;
        // With a limit of 2048 the digest covers up to 2560 bytes, 512 more than the limit. The
        // 100-byte file is digested whole, while the 5000-byte one counts with its first 2560
        // bytes.
        ASSERT_TRUE(sha.Update(bytes.data(), std::min<int64_t>(static_cast<int64_t>(size), 2560)));
        uint8_t d[20];
        ASSERT_TRUE(sha.Final(d));
        // The key is the digest's first four bytes, lowest first: 01 02 03 04 would give
        // 0x04030201. The last byte is widened to unsigned before the shift, since 24 places could
        // reach the sign bit of an int.
        EXPECT_EQ(key, d[0] | (d[1] << 8) | (d[2] << 16) | (uint32_t(d[3]) << 24)) << size;
    }
}

TEST_F(MapFunctionalityTest, FindsOvermapsAndActivatesEachDataKeyOnce) {
    Write(L"\\Poi\\A\\A.ovm",
          SfsArchiveWriter().AddFile("MapInfo.txt", "[General]\r\nPOIOvermapType=5\r\n").AddFile("a.dat", "data").Build());
    Write(L"\\Poi\\B\\readme.txt", {1});
    Write(L"\\Poi\\C\\C.ovm", {1, 2, 3});  // does not mount
    // Neither name counts as data: one is an extension with nothing before it, the other has a
    // different extension.
    Write(L"\\Poi\\D\\D.ovm", SfsArchiveWriter().AddFile(".dat", "x").AddFile("d.txt", "y").Build());  // no data file
    std::vector<PoiOvermapEntryPtr> found;
    ASSERT_EQ(maps_->GetPoiOvermaps(found, L"\\Poi\\"), 1);
    EXPECT_EQ(found[0]->GetOvermapType(), 0);
    EXPECT_EQ(found[0]->GetPath(), L"\\Poi\\A\\A.ovm");
    // The category path is formed from the overmap's own by swapping the extension; no such file
    // was written.
    EXPECT_EQ(found[0]->GetCategoryFile(), L"\\Poi\\A\\A.cat");
    EXPECT_NE(found[0]->GetDataKey(), 0u);

    OvermapYes yes;
    EXPECT_TRUE(maps_->ActivatePoiOvermap(found[0], &yes));
    EXPECT_EQ(found[0]->OvermapId(), 3);
    // A different object with the same data key. Activation goes by the key, so it is refused and
    // the twin's id stays -1.
    auto twin = std::make_shared<PoiOvermapEntry>(L"\\Poi\\A\\A.ovm", found[0]->GetDataKey(), 0);
    EXPECT_FALSE(maps_->ActivatePoiOvermap(twin, &yes));
    EXPECT_EQ(twin->GetId(), -1);
    std::vector<PoiOvermapEntryPtr> active;
    EXPECT_EQ(maps_->GetActivePoiOvermaps(active), 1);
    EXPECT_TRUE(maps_->DeactivatePoiOvermap(found[0]));
    // Deactivation puts the entry back to 0xFFFF, the value that also marks a refused overmap.
    EXPECT_EQ(found[0]->OvermapId(), 0xFFFF);
    EXPECT_EQ(maps_->GetActivePoiOvermaps(active), 0);
}

TEST_F(MapFunctionalityTest, ActivationKeepsTheBaseMapsCoordinateMode) {
    OvermapYes yes;
    for (const int32_t mode : {0, 1}) {
        MapDatabase::SetCoordinateMode(mode);
        // The fake always switches to the opposite mode, so a missing restore can't go unnoticed:
        // with base mode 0, AddOvermap sets 1 and activation has to put 0 back.
        core_->db->overmapMode = 1 - mode;
        // Keys 100 and 101 here, 200 and 201 below, differ between passes; otherwise an entry
        // still active from the first pass would cause a refusal as a duplicate.
        auto entry = std::make_shared<PoiOvermapEntry>(L"\\Poi\\X\\X.ovm", 100u + static_cast<uint32_t>(mode), 0);
        EXPECT_TRUE(maps_->ActivatePoiOvermap(entry, &yes));
        EXPECT_EQ(maps_->GetCoordinateMode(), mode);
        // The fake still changes the mode before it returns this id, so the failure path has
        // something to undo.
        core_->db->nextId = 0xFFFF;  // refused overmaps restore it too
        auto refused = std::make_shared<PoiOvermapEntry>(L"\\Poi\\Y\\Y.ovm", 200u + static_cast<uint32_t>(mode), 0);
        EXPECT_FALSE(maps_->ActivatePoiOvermap(refused, &yes));
        EXPECT_EQ(maps_->GetCoordinateMode(), mode);
        core_->db->nextId = 3;
    }
    MapDatabase::SetCoordinateMode(0);
}

TEST_F(MapFunctionalityTest, ResultsLeadToTheActiveOvermapTheyComeFrom) {
    OvermapYes yes;
    auto entry = std::make_shared<PoiOvermapEntry>(L"\\Poi\\A\\A.ovm", 77u, 1);
    ASSERT_TRUE(maps_->ActivatePoiOvermap(entry, &yes));
    // Kinds 13 and 14 are matched by the category key, kind 15 by the POI key, and kind 8 by
    // neither. The rows with 77 in the wrong field show that the other key isn't used as a
    // fallback.
    const struct {
        int kind;
        uint32_t categoryKey;
        uint32_t poiKey;
        bool found;
    } cases[] = {
        {13, 77, 0, true}, {14, 77, 5, true},  {15, 5, 77, true},  {15, 77, 0, false},
        {13, 0, 77, false}, {8, 77, 77, false}, {15, 78, 78, false},
    };
    for (const auto& c : cases) {
        // Starts out filled, so a miss has to clear it rather than leave it untouched.
        PoiOvermapEntryPtr out = entry;
        maps_->GetPoiOvermapOfResult(out, std::make_shared<FakeResult>(c.kind, c.categoryKey, c.poiKey));
        EXPECT_EQ(out, c.found ? entry : nullptr) << c.kind << " " << c.categoryKey << " " << c.poiKey;
    }
    PoiOvermapEntryPtr none = entry;
    maps_->GetPoiOvermapOfResult(none, nullptr);
    EXPECT_EQ(none, nullptr);
}

}  // namespace
