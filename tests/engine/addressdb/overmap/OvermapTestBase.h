/*
 * Builds the map folders an overmap test needs and puts scripted drawers behind OvermapDrawer.
 * SetUp installs MakeFake as the drawer factory, writes one main folder and four overmap folders,
 * and creates the drawer under test. The fakes from that factory share one FakeDrawerScript: they
 * append their calls to it and read their answers from it, so a test fills the script before it
 * acts and reads the calls afterwards. TearDown releases the drawer, the factory and the mounted
 * archives.
 */
#pragma once
// A main mini map and overmap folders opened through a fake renderer drawer: the fake
// opens a real map database (anything after '#' in a path is ignored, so one folder can be
// registered under many names), records its calls and answers scripted results.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/addressdb/overmap/OvermapDrawer.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/overlay/IMapDrawer.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/FsrFileWriter.h"
#include "tests/support/MiniMapFolder.h"
#include "tests/support/TempDeviceRoot.h"

struct FakeDrawerScript {
    // One log for the fakes of a test, in the order of the calls. The entries mask, answer,
    // element and cancelled name no path; they belong to the Draw entry before them.
    std::vector<std::wstring> calls;
    // Paths whose drawers fail SetNightMode, with this error description.
    std::set<std::wstring> failingNight;
    // Paths whose drawers find an element (their map's element 128).
    std::set<std::wstring> finding;
    // Item codes every drawing pass hands its visitor (the main map's ends with 255).
    std::vector<int32_t> items;
    std::wstring mainPath = L"\\Card\\Main\\europe.lvl";
    // Every drawing pass also makes the visitor's further calls (on its map's element 128
    // and class 9) and keeps the visitors they hand out.
    bool furtherCalls = false;
    // Raw pointers without ownership. A pass adds one entry here and two to handedOut, first from
    // OnEndClass and then from OnEndDraw, so pass i has handedOut[2i] and handedOut[2i + 1].
    std::vector<MapDrawer::IDrawVisitor*> drawnWith;
    std::vector<MapDrawer::IDrawVisitor*> handedOut;
};

class FakeMapDrawer : public MapDrawer::IMapDrawer {
public:
    FakeMapDrawer(const FileCachePtr& cache, FakeDrawerScript& script) : db_(cache), script_(script) {}
    const wchar_t* GetVersion() const override { return L"6.1.2"; }
    const IErrorInfo* GetErrorInfo() const override { return GetThreadErrorInfo(); }
    bool Open(const wchar_t* path, int32_t mode) override {
        // Kept with its '#' suffix and logged before the open, so a failed open shows up too and
        // two registrations of one folder stay apart in the log.
        path_ = path;
        script_.calls.push_back(L"Open " + path_);
        // Without a '#', find gives npos and substr keeps the whole path; "A#2" opens "A".
        const std::wstring file = path_.substr(0, path_.find(L'#'));
        if (!db_.Open(file.c_str(), mode)) {
            SetThreadErrorInfo(11, 2, 2, L"cannot open", L"", 7);
            return false;
        }
        return true;
    }
    bool IsOpen() override { return db_.IsOpen(); }
    void Close() override {
        script_.calls.push_back(L"Close " + path_);
        db_.Close();
    }
    bool LoadLandmarks(const wchar_t*) override { return true; }
    bool HasLandmarks() override { return false; }
    void ClearLandmarks() override {}
    // Plays one drawing pass in a fixed order: Begin, the scripted items, OnCode, the further
    // calls if asked for, then the main map's closing item. Without a visitor it logs the Draw
    // entry alone.
    bool Draw(MapDrawer::IDrawTarget* target, int32_t resolution, MapDrawer::IDrawVisitor* visitor) override {
        script_.calls.push_back(L"Draw " + path_ + L" " + std::to_wstring(resolution));
        if (visitor == nullptr) return true;
        // The mask is only logged; the items below are handed over whatever its bits say.
        const uint32_t mask = visitor->Begin(resolution);
        script_.calls.push_back(L"mask " + std::to_wstring(mask));
        for (const int32_t code : script_.items) {
            script_.calls.push_back(L"answer " + std::to_wstring(visitor->OnItem(target, code, 0)));
        }
        static_cast<void>(visitor->OnCode(0, 7));
        if (script_.furtherCalls) {
            script_.drawnWith.push_back(visitor);
            script_.calls.push_back(L"element " + std::to_wstring(visitor->OnElement(target, db_.GetElement(128))));
            script_.handedOut.push_back(visitor->OnEndClass(target, 9));
            script_.handedOut.push_back(visitor->OnEndDraw(target));
            script_.calls.push_back(L"cancelled " + std::to_wstring(visitor->IsCancelled()));
        }
        // Compares the full path, so a name with a '#' suffix does not count as the main map. This
        // answer is not logged.
        if (path_ == script_.mainPath) static_cast<void>(visitor->OnItem(target, 255, 0));
        return true;
    }
    IMapElementPtr FindNearestElement(const GeoRect&, int32_t, int32_t) override {
        return script_.finding.count(path_) != 0 ? db_.GetElement(128) : nullptr;
    }
    MapDatabase* GetLevelDatabase(int32_t, int32_t*) override { return db_.IsOpen() ? &db_ : nullptr; }
    const wchar_t* GetLevelStylePath(int32_t, bool) override { return L""; }
    bool SetNightMode(int32_t, bool) override {
        script_.calls.push_back(L"Night " + path_);
        if (script_.failingNight.count(path_) == 0) return true;
        SetThreadErrorInfo(7, 9, 2, L"no style", L"", 3);
        return false;
    }
    bool ApplyStyleSet(const wchar_t*) override { return true; }
    bool DrawShape(const std::vector<GeoPoint>&, int32_t) override { return true; }
    bool DrawElements(const int32_t* ids, int32_t count, int32_t, uint32_t) override {
        script_.calls.push_back(L"Elements " + path_ + L" " + std::to_wstring(ids[0]) + L"/" + std::to_wstring(count));
        return true;
    }

private:
    MapDatabase db_;
    std::wstring path_;
    FakeDrawerScript& script_;
};

class CountingCache : public MapDrawer::IDrawCache {
public:
    explicit CountingCache(int& emptied) : emptied_(emptied) {}
    void Empty() override { ++emptied_; }

private:
    // Refers to the counter in FakeTarget, so Empty must not be called through a cache pointer
    // that outlives the target.
    int& emptied_;
};

class FakeTarget : public MapDrawer::IDrawTarget {
public:
    MapDrawer::IDrawCachePtr GetCache() override { return cache_; }
    void Reset(int32_t how) override { resets.push_back(how); }
    int emptied = 0;
    std::vector<int32_t> resets;

private:
    MapDrawer::IDrawCachePtr cache_{new CountingCache(emptied)};
};

class OvermapTestBase : public ::testing::Test {
protected:
    // Static because the factory is a plain function without access to the fixture. MakeFake
    // dereferences it, so it has to be set while the factory is installed.
    static inline FakeDrawerScript* script_ = nullptr;

    static MapDrawer::IMapDrawerPtr MakeFake(const FileCachePtr& cache) {
        return MapDrawer::IMapDrawerPtr(new FakeMapDrawer(cache, *script_));
    }

    // Overmap elements: two far from the main map's elements (ids 128, 129) and one at the
    // main map's named point kMainPoint (id 130).
    static testsupport::MiniMapFolder Overmap(uint16_t firstCode, uint32_t storeWord = 0) {
        testsupport::MiniMapFolder map;
        map.elements.elements.clear();
        map.elements.storeWord = storeWord;
        for (int i = 0; i < 3; ++i) {
            testsupport::ElementDef e = i < 2 ? testsupport::PointElement(kFarX + 10 * i, kFarY + 10 * i, 0)
                                               : testsupport::PointElement(kNearX, kNearY, 0);
            // Overmap(20) gives the codes 20, 21 and 22. The folders start ten apart, so a code
            // tells which folder an element came from.
            e.typeCode = static_cast<uint16_t>(firstCode + i);
            // Searchable by type.
            e.flags = 0x4000;
            map.Add(e);
        }
        return map;
    }

    void SetUp() override {
        script_ = &script;
        MapDrawer::SetMapDrawerFactory(&MakeFake);
        ClearThreadErrorInfo();
        testsupport::MiniMapFolder main;
        // A box around the near point: a lookup at a point needs an element box that holds it.
        testsupport::ElementDef named =
            testsupport::Polyline({{kNearX - 20, kNearY - 20}, {kNearX + 20, kNearY + 20}}, 8);
        named.flags = main.elements.elements[1].flags;
        named.nameRef = main.names.Add("Rathaus");
        // The country record below is keyed with this number, so the id given by Add has to match
        // the constant.
        ASSERT_EQ(main.Add(named), kMainPoint);
        // The named element lies in country 17.
        testsupport::FsrFileWriter countries;
        countries.types = {4, 3, 3};
        // Four bytes of key and two fields of two bytes, low byte first. The second record reads
        // as key 131, value 17; an id above 255 would need the next key byte.
        countries.recordSize = 8;
        countries.keyFields = 1;
        countries.records = {{1, 0, 0, 0, 49, 0, 0, 0}, {kMainPoint, 0, 0, 0, kMainCountry, 0, 0, 0}};
        main.extraFiles["Cookie2Country.fsr"] = countries.Build();
        main.WriteFolder(root_, L"\\Card\\Main");
        Overmap(20).WriteFolder(root_, L"\\Card\\A");
        Overmap(30).WriteFolder(root_, L"\\Card\\B");
        Overmap(40).WriteFolder(root_, L"\\Card\\C");
        Overmap(50, 9).WriteFolder(root_, L"\\Card\\Other");
        drawer_ = OvermapDrawer::Create(cache_);
        ASSERT_NE(drawer_, nullptr);
    }

    void TearDown() override {
        // The drawer goes first, while its fakes can still write to the script; the factory goes
        // before script_, which MakeFake needs.
        drawer_ = nullptr;
        MapDrawer::SetMapDrawerFactory(nullptr);
        script_ = nullptr;
        // The mount is shared, so archives left in it would still be there for the next test.
        static_cast<void>(GetSharedArchiveMount()->UnmountAll());
    }

    void OpenMain() { ASSERT_TRUE(drawer_->Open(L"\\Card\\Main\\europe.lvl", 0)); }
    MapDatabase& Main() { return *drawer_->GetMainEngine(); }

    static constexpr int32_t kNearX = 855000;
    static constexpr int32_t kNearY = 4955000;
    static constexpr int32_t kMainPoint = 131;
    static constexpr uint8_t kMainCountry = 17;
    static constexpr int32_t kFarX = 860000;
    static constexpr int32_t kFarY = 4960000;
    const std::wstring kA = L"\\Card\\A\\europe.lvl";
    const std::wstring kB = L"\\Card\\B\\europe.lvl";
    const std::wstring kC = L"\\Card\\C\\europe.lvl";
    // Around the far overmap elements only.
    const GeoRect kFarRect{8.59f, 49.59f, 8.61f, 49.61f};

    FakeDrawerScript script;
    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    FileCachePtr cache_ = FileCache::Create(512);
    OvermapDrawerPtr drawer_;
};
