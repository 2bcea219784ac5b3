// libFuzzer entry for what start-up reads of the map and POI archives: the input is a file
// set (FuzzFileSet.h) laid out in the data folder "Data". A file whose name ends in ".map" or
// ".ovm" is itself a file set, packed into an archive there (its "MapInfo.txt" and data
// files). Every map archive is selected (mounted for its version), then the POI folder's
// overmaps are listed (each mounted for its type and data key), activated and deactivated.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/functionality/IOnboardServer.h"
#include "engine/mapdb/functionality/MapAddressDatabase.h"
#include "engine/mapdb/functionality/MapCoreLink.h"
#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/mapdb/functionality/PoiCategoryTable.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzArchiveSet.h"
#include "fuzz/FuzzFileSet.h"

namespace {

SfsModuleInit s_startupArchivesSfs;

// The open flag is the only state here. StartupServer::OpenMap sets it and CloseMap of this type
// clears it; the overmap calls store nothing, and adding one gives 3 whatever the path.
struct StartupAddressDb final : MapAddressDatabase {
    bool open = false;
    bool IsMapOpen() override { return open; }
    void CloseMap() override { open = false; }
    int AddOvermap(const wchar_t*) override { return 3; }
    void RemoveOvermap(const wchar_t*) override {}
    void RemoveAllOvermaps() override {}
};

// Opening works through the raw db pointer, which must be set before OpenMap is called;
// StartupCore does so. Closing here leaves the flag as it is, since only the database's own
// CloseMap resets it.
struct StartupServer final : IOnboardServer {
    std::vector<std::wstring> maps;
    StartupAddressDb* db = nullptr;
    void GetMapList(std::vector<std::wstring>& out, bool) override { out = maps; }
    bool OpenMap(const wchar_t*) override { return db->open = true; }
    bool CloseMap() override { return true; }
    RetrievalEnginePtr GetRetrievalEngine() override { return nullptr; }
};

// Entries are held by data key, so adding a second overmap with the same key replaces the first,
// and removing erases whatever entry has that key, even if it is another object.
struct StartupTable final : PoiCategoryTable {
    std::map<uint32_t, PoiOvermapEntryPtr> overmaps;
    void AddOvermap(const PoiOvermapEntryPtr& e) override { overmaps[e->GetDataKey()] = e; }
    void RemoveOvermap(const PoiOvermapEntryPtr& e) override { overmaps.erase(e->GetDataKey()); }
    PoiOvermapEntryPtr FindOvermap(uint32_t key) override {
        const auto it = overmaps.find(key);
        return it == overmaps.end() ? nullptr : it->second;
    }
    const std::map<uint32_t, PoiOvermapEntryPtr>& Overmaps() const override { return overmaps; }
};

// Both Create functions hand out the one object made with the core, so the server, the database
// and the table keep a common state however often they are asked for.
struct StartupCore final : MapCoreLink {
    StartupServer server;
    std::shared_ptr<StartupAddressDb> db = std::make_shared<StartupAddressDb>();
    std::shared_ptr<StartupTable> table = std::make_shared<StartupTable>();
    // Done in the constructor body because server is declared before db: by then both members
    // exist.
    StartupCore() { server.db = db.get(); }
    bool IsCoreOpen() const override { return true; }
    IOnboardServer* GetOnboardServer() override { return &server; }
    void MapAboutToChange() override {}
    void MapChanged() override {}
    std::wstring GetDataPath() override { return L"\\Data\\"; }
    std::shared_ptr<MapAddressDatabase> CreateAddressDatabase(const FileCachePtr&) override { return db; }
    std::shared_ptr<PoiCategoryTable> CreatePoiCategoryTable() override { return table; }
};

struct AllowAll final : MapFunctionality::SelectHandler, MapFunctionality::OvermapHandler {
    bool Allow(const wchar_t*, int) override { return true; }
    bool Allow(const PoiOvermapEntryPtr&) override { return true; }
};

// The name must be longer than the suffix: "a.map" matches ".map" by comparing from position 1,
// while a file named just ".map" does not.
bool EndsWith(const std::string& name, const char* suffix) {
    const std::string s(suffix);
    return name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
}

std::wstring DevicePathOf(const std::string& name) {
    std::wstring path = L"\\Data\\";
    // Going through unsigned char keeps a byte such as 0xE9 at 0x00E9 where char is signed.
    // "sub/a.map" becomes "\Data\sub\a.map".
    for (const char c : name) path.push_back(c == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return path;
}

// Writes the set into the data folder, archives packed; the map archives' device paths.
std::vector<std::wstring> LayOutDataFolder(const uint8_t* data, size_t size) {
    const std::string host = fuzzinput::DeviceRoot() + "/Data";
    std::error_code ignored;
    // Files left by the previous input would otherwise be read along with this one's.
    std::filesystem::remove_all(host, ignored);
    std::filesystem::create_directories(host);
    std::vector<std::wstring> maps;
    for (const fuzzinput::FileSetEntry& file : fuzzinput::ParseFileSet(data, size)) {
        const size_t slash = file.name.rfind('/');
        std::error_code failed;
        // For "a/b.map" this makes the folder "a". It fails, for instance, when an earlier entry
        // already wrote a plain file "a"; such an entry is skipped and the rest still go in.
        if (slash != std::string::npos) std::filesystem::create_directories(host + "/" + file.name.substr(0, slash), failed);
        if (failed) continue;
        std::vector<uint8_t> bytes(file.data, file.data + file.size);
        const bool map = EndsWith(file.name, ".map");
        if (map || EndsWith(file.name, ".ovm")) {
            // A set that cannot be packed is neither written nor listed. Other files keep the raw
            // bytes copied above.
            if (!fuzzinput::PackFileSet(fuzzinput::ParseFileSet(file.data, file.size), bytes)) continue;
        }
        fuzzinput::WriteHostFile(host + "/" + file.name, bytes.data(), bytes.size());
        if (map) maps.push_back(DevicePathOf(file.name));
    }
    return maps;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::wstring> maps = LayOutDataFolder(data, size);
    // A new core for each input, so no open flag or overmap carries over.
    auto core = std::make_shared<StartupCore>();
    core->server.maps = maps;
    {
        MapFunctionality functionality(core, 64, L"\\Data\\RariDid.ini", L"\\Data\\second.ini");
        functionality.OnCoreOpened();
        AllowAll allow;
        // The result of the selection is ignored on purpose: the version queries must also cope
        // with a map that did not open.
        for (const std::wstring& map : maps) {
            static_cast<void>(functionality.SelectMap(map.c_str(), &allow));
            std::wstring version;
            functionality.GetMapVersion(version);
            static_cast<void>(functionality.IsMapVersionAbove(L"6.2"));
        }
        std::vector<PoiOvermapEntryPtr> overmaps;
        static_cast<void>(functionality.GetPoiOvermaps(overmaps, nullptr));
        static_cast<void>(functionality.ActivatePoiOvermaps(overmaps, &allow));
        // Deactivation gets the list reported as active, which need not equal the one passed to
        // activation.
        std::vector<PoiOvermapEntryPtr> active;
        static_cast<void>(functionality.GetActivePoiOvermaps(active));
        static_cast<void>(functionality.DeactivatePoiOvermaps(active));
        functionality.CloseMap();
        functionality.OnCoreClosed();
    }
    return 0;
}
