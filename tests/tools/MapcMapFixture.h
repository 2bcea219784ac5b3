#pragma once
// Compiled maps for the map compiler's tests: the demo region (compiled once per process)
// and small texts, written into a device root and opened by the map database.
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/tools/MapToolsFixture.h"
#include "tools/mapc/MapFiles.h"

namespace maptoolstest {

struct Compiled {
    mapc::Diagnostics diag;
    mapc::NameEncoder names = Encoder();
    mapc::MapDesc desc;
    mapc::CompiledMap map;
};

inline std::unique_ptr<Compiled> CompileSource(std::unique_ptr<mapc::ByteSource> source, const std::string& name,
                                               const std::string& descText, const std::string& descName, int levels = 1,
                                               bool zones = false) {
    auto c = std::make_unique<Compiled>();
    std::string error;
    if (!mapc::ParseMapDesc(descText, descName, c->desc, error)) {
        ADD_FAILURE() << error;
        return c;
    }
    c->desc.levels = levels;
    c->desc.zones = zones;
    c->map = mapc::CompileFromOsm(*source, name, c->desc, Table(), c->names, c->diag);
    return c;
}

inline std::unique_ptr<Compiled> CompileText(const std::string& osm, const std::string& desc, int levels = 1,
                                             bool zones = false) {
    return CompileSource(mapc::MemorySource(osm), "snippet.osm", desc, "snippet.desc", levels, zones);
}

inline std::string DemoOsmPath() { return std::string(testsupport::BuildFolder()) + "/region/demo.osm"; }
inline std::string DemoManifestPath() { return std::string(testsupport::BuildFolder()) + "/region/region.manifest"; }

inline std::unique_ptr<Compiled> CompileDemo(int levels) {
    const std::string region = DataPath("region/demo.region");
    return CompileSource(mapc::MemorySource(ReadAll(DemoOsmPath())), DemoOsmPath(), ReadAll(region), region, levels);
}

// The demo region compiled once for the whole process, with one road level and with four.
inline const Compiled& Demo() {
    static const std::unique_ptr<Compiled> demo = CompileDemo(1);
    return *demo;
}
inline const Compiled& DemoLevels() {
    static const std::unique_ptr<Compiled> demo = CompileDemo(4);
    return *demo;
}

// The tab-separated fields of every line of a manifest.
inline std::vector<std::vector<std::string>> ManifestRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        size_t start = 0;
        for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        rows.push_back(fields);
    }
    return rows;
}

// A manifest row of an element of the store (not an area, city, street or crossing).
inline bool IsElementRow(const std::vector<std::string>& r) {
    return !r.empty() && (r[0] == "segment" || r[0] == "poi" || r[0] == "line" || r[0] == "area");
}

inline std::map<std::string, std::vector<uint8_t>> FileMap(const mapc::CompiledMap& map) {
    return std::map<std::string, std::vector<uint8_t>>(map.files.begin(), map.files.end());
}

// A device root with the archive module and a map database over a fresh cache.
class MapDeviceFixture : public ::testing::Test {
protected:
    static constexpr const wchar_t* kFolder = L"\\Card\\Maps\\Demo";
    static constexpr const wchar_t* kArchive = L"\\Card\\Maps\\DemoLandTavo.map";

    void TearDown() override {
        db_.Close();
        static_cast<void>(GetSharedArchiveMount()->UnmountAll());
    }
    void WriteFolder(const mapc::CompiledMap& map, const std::wstring& folder = kFolder) {
        for (const auto& [name, bytes] : map.files) root_.WriteFile(folder + L"\\" + std::wstring(name.begin(), name.end()), bytes);
    }
    std::wstring LevelPath(const mapc::MapDesc& desc, const std::wstring& folder = kFolder) const {
        return folder + L"\\" + std::wstring(desc.mapId.begin(), desc.mapId.end()) + L".lvl";
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    FileCachePtr cache_ = FileCache::Create(512);
    MapDatabase db_{cache_};
};

}  // namespace maptoolstest
