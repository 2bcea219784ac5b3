#pragma once
// Recording stand-ins for what the onboard server builds on: the map engine, the data sets,
// the configuration over a database folder, the address database, the router, the
// positioning service and the map drawer. Every creation and every call that matters goes
// into one shared log, so tests can check the order.
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "engine/addressdb/database/AddressAvailability.h"
#include "engine/addressdb/database/IAddressDatabase.h"
#include "engine/addressdb/index/IAddressIndex.h"
#include "engine/addressdb/view/IAddressView.h"
#include "engine/mapdb/advice/NavServerConfig.h"
#include "engine/mapdb/database/IRetrievalEngine.h"
#include "engine/mapdb/overlay/IMapDrawer.h"
#include "engine/routing/position/IPositioningService.h"
#include "engine/routing/result/RouteResult.h"
#include "engine/routing/server/IDatasets.h"
#include "engine/routing/service/RouterService.h"
#include "tests/support/NullPositioningService.h"

namespace servertest {

class CallLog {
public:
    void Add(std::wstring entry) {
        std::lock_guard guard(lock_);
        entries_.push_back(std::move(entry));
    }
    std::vector<std::wstring> Entries() const {
        std::lock_guard guard(lock_);
        return entries_;
    }
    size_t Count(const std::wstring& entry) const {
        std::lock_guard guard(lock_);
        size_t n = 0;
        for (const std::wstring& e : entries_) n += e == entry ? 1 : 0;
        return n;
    }
    void Clear() {
        std::lock_guard guard(lock_);
        entries_.clear();
    }

private:
    mutable std::mutex lock_;
    std::vector<std::wstring> entries_;
};

class FakeEngine final : public RetrievalEngine::IRetrievalEngine {
public:
    explicit FakeEngine(CallLog& log) : log_(log) {}
    bool OpenMap(const wchar_t* mapPath, int32_t value) override {
        log_.Add(L"engine open " + std::wstring(mapPath) + L" " + std::to_wstring(value));
        open_ = openResult;
        return openResult;
    }
    bool IsMapOpen() override { return open_; }
    void CloseMap() override {
        log_.Add(L"engine close");
        open_ = false;
    }
    MapDatabasePtr GetMapDatabase() override { return MapDatabasePtr(); }

    bool openResult = true;

private:
    CallLog& log_;
    bool open_ = false;
};

inline RetrievalEnginePtr HandleOf(const quor::RefCntPtr<FakeEngine>& engine) {
    return quor::MakeIntfPtr<RetrievalEngine::IRetrievalEngine>(engine);
}

class FakeDatasets final : public IDatasets {
public:
    std::wstring GetPositioningText() override { return L"\\Card\\spgps.ini"; }
    int32_t GetOpenValue() override { return 5; }
};

// A database folder as the configuration sees it: "maps\x.lvl", "kwa\y.rd" and "tmc".
class FakeConfig final : public NavServerConfig {
public:
    std::wstring GetZiduvavArchivePath(bool, bool) override { return L"\\Program\\ConfigFiles\\Ziduvav.SFS"; }
    bool HasDatabase() override { return !location.empty(); }
    void SetDatabaseLocation(const wchar_t* text) override { location = text; }
    // A map archive is its own data path.
    std::wstring GetLevelFile() override { return Below(L"\\maps\\x.lvl"); }
    std::wstring GetKwaFile() override { return Below(L"\\kwa\\y.rd"); }
    std::wstring GetTmcDirectory() override { return Below(L"\\tmc"); }
    std::wstring GetProgramTmcDirectory() override { return L"\\Program\\tmc"; }
    int GetLanguage() override { return language; }
    std::vector<std::wstring> GetDatabaseList(bool refresh) override {
        lastRefresh = refresh;
        return {location};
    }

    std::wstring location;
    int language = 1;
    bool lastRefresh = false;

private:
    std::wstring Below(const wchar_t* path) const {
        if (location.empty()) return L"";
        return location.ends_with(L".map") ? location : location + path;
    }
};

class FakeAddressDatabase final : public IAddressDatabase {
public:
    explicit FakeAddressDatabase(CallLog& log) : log_(log) {}
    std::vector<RegionEntryPtr> ListRegionsOfCountry(int32_t) override { return {}; }
    std::vector<RegionEntryPtr> ListPostalRegionsOfCountry(int32_t, int32_t) override { return {}; }
    RegionEntryPtr GetRegion(uint16_t, int32_t) override { return {}; }
    RegionEntryPtr GetPostalRegion(int32_t, int32_t) override { return {}; }
    PostalCodeCursorPtr FindPostalCodes(const std::wstring&, uint16_t, NextLetterSet*) override { return {}; }
    FullPostalCodeCursorPtr FindFullPostalCodes(const std::wstring&, uint16_t, NextLetterSet*) override {
        return {};
    }
    GeoRect GetCityArea(uint16_t, const std::wstring&, int32_t) override { return {}; }
    PlaceObjectPtr GetPlace(int32_t) override { return {}; }
    bool Open(const std::wstring& mapPath) override {
        log_.Add(L"address open " + mapPath);
        open_ = true;
        return true;
    }
    bool IsOpen() override { return open_; }
    void Close() override {
        log_.Add(L"address close");
        open_ = false;
    }
    void ResetSearchCache() override {}
    AddressAvailability GetAvailability() override { return {}; }
    std::unique_ptr<IAddressIndex> CreateAddressIndex() override { return nullptr; }
    std::unique_ptr<IAddressView> CreateAddressView() override { return nullptr; }

private:
    CallLog& log_;
    bool open_ = false;
};

class FakeRouter final : public RouterService {
public:
    explicit FakeRouter(CallLog& log) : RouterService(MapDatabasePtr(), DefaultParts()), log_(log) {}
    bool OpenMap(const wchar_t* path) override {
        log_.Add(L"router open " + std::wstring(path));
        return true;
    }
    void CloseMap() override { log_.Add(L"router close"); }

private:
    CallLog& log_;
};

class FakePositioning final : public NullPositioningService {
public:
    explicit FakePositioning(CallLog& log) : log_(log) {}
    const wchar_t* GetVersion() const override { return L"fake"; }
    bool GetPosition(PositionInfo& out) override {
        out = position;
        return true;
    }
    void SetRoute(const RouteResult* result) override {
        log_.Add(L"positioning route " + std::to_wstring(result != nullptr ? result->status : -1));
    }
    void SetRoadGraph(const quor::RefCntPtr<RouterService>& router) override {
        log_.Add(router ? L"positioning router" : L"positioning no router");
    }
    bool StartSourceLog(const wchar_t*) override { return true; }
    bool StopSourceLog() override { return true; }
    bool PushSourceText(const wchar_t*) override { return true; }
    void ResetMapMatcher() override { log_.Add(L"positioning reset"); }
    bool CloseTextFeedSource() override { return true; }

    PositionInfo position;

private:
    CallLog& log_;
};

// Opens and closes through its own calls; its engine is the one the test gives.
class FakeDrawer final : public MapDrawer::IMapDrawer {
public:
    FakeDrawer(CallLog& log, RetrievalEnginePtr engine) : log_(log), engine_(std::move(engine)) {}
    const wchar_t* GetVersion() const override { return L"fake"; }
    const IErrorInfo* GetErrorInfo() const override { return nullptr; }
    bool Open(const wchar_t* path, int32_t mode) override {
        log_.Add(L"drawer open " + std::wstring(path) + L" " + std::to_wstring(mode));
        return true;
    }
    bool IsOpen() override { return false; }
    void Close() override { log_.Add(L"drawer close"); }
    bool LoadLandmarks(const wchar_t*) override { return false; }
    bool HasLandmarks() override { return false; }
    void ClearLandmarks() override {}
    bool Draw(MapDrawer::IDrawTarget*, int32_t, MapDrawer::IDrawVisitor*) override { return false; }
    IMapElementPtr FindNearestElement(const GeoRect&, int32_t, int32_t) override { return {}; }
    MapDatabase* GetLevelDatabase(int32_t, int32_t*) override { return nullptr; }
    const wchar_t* GetLevelStylePath(int32_t, bool) override { return L""; }
    bool SetNightMode(int32_t, bool) override { return false; }
    bool ApplyStyleSet(const wchar_t*) override { return false; }
    bool DrawShape(const std::vector<GeoPoint>&, int32_t) override { return false; }
    bool DrawElements(const int32_t*, int32_t, int32_t, uint32_t) override { return false; }
    RetrievalEnginePtr GetRetrievalEngine() override { return engine_; }

private:
    CallLog& log_;
    RetrievalEnginePtr engine_;
};

}  // namespace servertest
