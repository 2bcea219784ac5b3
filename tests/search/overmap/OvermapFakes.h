/*
 * Keeps everything in memory and in public fields, so a test sets the answers beforehand and reads
 * back what was asked for. The link is the entry point: it supplies the language, hands out the
 * map functionality with its active overmaps, and creates a route storage for a path while noting
 * that path. The registry and the list record the pictures requested and released and the entries
 * appended. Lookups of countries, states, cities and map objects answer null, empty or false.
 */
#pragma once
// Stand-ins for what the extended POI manager reaches above and beside the search
// services: the image registry, the information list, the core link with its map
// functionality and route storages, and the page readers.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/mapdb/functionality/PoiOvermapEntry.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/pointers/RefCntPtr.h"
#include "search/address/AddressRecordLink.h"
#include "engine/render/poipages/DynamicImageRegistry.h"
#include "search/overmap/ExtPoiCoreLink.h"
#include "search/overmap/PoiInfoList.h"

namespace overmaptest {

// Ids from 100 up, one per path, as the map control manager caches them.
class FakeImageRegistry final : public DynamicImageRegistry {
public:
    int32_t GetDynamicImageID(const std::wstring& path) override {
        // Counted before the refusal, so a test can tell a refused request from one that was never
        // made.
        ++requests;
        if (refuse) return 0;
        // The size is taken before the insertion, so the first path gets 100 and the second 101. A
        // path already known keeps its id, as try_emplace leaves an existing entry alone.
        auto [it, added] = ids.try_emplace(path, 100 + static_cast<int32_t>(ids.size()));
        return it->second;
    }
    // Records each call, even for a path without an id, so a double release shows up in the list;
    // the result is true only if the path was registered.
    bool ReleaseDynamicImage(const std::wstring& path) override {
        released.push_back(path);
        return ids.erase(path) == 1;
    }

    bool refuse = false;
    int requests = 0;
    std::map<std::wstring, int32_t> ids;
    std::vector<std::wstring> released;
};

struct ListedEntry {
    int32_t imageId;
    std::string pageText;
    std::string headTitle;
    // Compares all fields, which lets tests check whole vectors of entries at once.
    bool operator==(const ListedEntry&) const = default;
};

class FakeInfoList final : public PoiInfoList {
public:
    void Clear() override { entries.clear(); }
    void Append(const PoiInfoListEntry& entry) override {
        // Texts are kept as UTF-8, so expected values spell an umlaut as its two bytes.
        entries.push_back({entry.imageId, entry.pageText.GetUtf8(), entry.headTitle.GetUtf8()});
    }
    std::vector<ListedEntry> entries;
};

class FakeRouteStorage final : public IRouteStorage {
public:
    // Inside the initialiser the name means the parameter, outside it the member.
    explicit FakeRouteStorage(std::wstring path) : path(std::move(path)) {}
    int GetCount() override { return 0; }
    IRouteFileIteratorPtr CreateIterator(const std::wstring*, int) override { return nullptr; }
    IRouteManagerPtr LoadRoute(unsigned, ITargetPtr*) override { return nullptr; }
    bool SaveRoute(IRouteManagerPtr, const wchar_t*, bool) override { return false; }
    bool DeleteRoute(unsigned) override { return false; }
    bool RenameRoute(unsigned, const wchar_t*, bool) override { return false; }
    // The same answer for any index, as a mark of the path the storage was created with. The
    // pointer is valid only while the storage lives.
    const wchar_t* GetName(unsigned) override { return path.c_str(); }
    std::wstring path;
};

// The active overmaps as the test lists them.
class FakeMaps final : public MapFunctionality {
public:
    FakeMaps() : MapFunctionality(nullptr, 64, L"\\RariDid.ini", L"") {}
    int GetActivePoiOvermaps(std::vector<PoiOvermapEntryPtr>& out) override {
        // Hands out a copy with null entries included, so the caller has to skip them and the
        // count covers them too.
        out = active;
        return static_cast<int>(out.size());
    }
    std::vector<PoiOvermapEntryPtr> active;
};

// The interface language and the core's overmap services.
class FakeOvermapLink final : public AddressRecordLink, public ExtPoiCoreLink {
public:
    bool IsCoreOpen() const override { return true; }
    int32_t GetCurrentLanguage() override { return language; }
    CountryRecordPtr GetCountryRecord(int32_t, int32_t) override { return nullptr; }
    StateRecordPtr GetStateRecord(uint16_t, int32_t) override { return nullptr; }
    CityRecordPtr GetCityRecord(int32_t) override { return nullptr; }
    std::wstring GetAreaName(int32_t) override { return std::wstring(); }
    IMapElementPtr GetMapObject(int32_t) override { return nullptr; }
    bool GetCountryTypeCodes(int32_t, std::set<int32_t>&) override { return false; }
    bool GetPlaceTypeCodes(int32_t, std::set<int32_t>&) override { return false; }
    bool GetCityTypeCodes(const CityRecord&, std::set<int32_t>&) override { return false; }

    // Null until a test creates the maps, which stands for a core without map functionality. The
    // link stays the owner.
    MapFunctionality* GetOvermapFunctionality() override { return maps.get(); }
    IRouteStoragePtr CreateRouteStorage(const wchar_t* path) override {
        // Noted for each storage created, so a test can check that only the chosen overmap was
        // opened.
        storagePaths.emplace_back(path);
        return quor::MakeIntfPtr<IRouteStorage>(quor::RefCntPtr<FakeRouteStorage>(new FakeRouteStorage(path)));
    }

    // Read at each call, so a test can switch the language between two calls to the manager.
    int32_t language = 1;
    std::unique_ptr<FakeMaps> maps;
    std::vector<std::wstring> storagePaths;
};

// The link as the manager holds it.
inline quor::IntfPtr<IRariDidCoreLink> LinkHandle(const quor::RefCntPtr<FakeOvermapLink>& link) {
    // The test keeps its own pointer to the fake and can go on changing the language and maps
    // behind this handle.
    return quor::MakeIntfPtr<IRariDidCoreLink, quor::RefCntPtr<FakeOvermapLink>>(link);
}

}  // namespace overmaptest
