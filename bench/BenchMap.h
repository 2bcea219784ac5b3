#pragma once
// A generated map in a temporary device root, opened through MapDatabase: the element store,
// its name file and "MapInfo.txt" written, the folder removed again at the end.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "bench/BenchFiles.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/ElementStoreWriter.h"

namespace benchfiles {

class BenchMap {
public:
    BenchMap() : root_(MakeDeviceRoot()) {}
    ~BenchMap() {
        database_.Close();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    BenchMap(const BenchMap&) = delete;
    BenchMap& operator=(const BenchMap&) = delete;

    // Writes the files and opens the map; throws when it does not open.
    void Open(const testsupport::ElementStoreFiles& files, const std::vector<uint8_t>& names) {
        WriteBytes(root_ + "/map.rid", files.rid);
        WriteBytes(root_ + "/map.dat", files.dat);
        WriteBytes(root_ + "/map.nam", names);
        const std::string info = "[MapImport]\r\nVersion=6.3\r\n[PostImport]\r\nVersion=6.3\r\n";
        WriteBytes(root_ + "/MapInfo.txt", std::vector<uint8_t>(info.begin(), info.end()));
        if (!database_.OpenMapFile(L"\\map.rid", 64, 16, false, nullptr)) {
            throw std::runtime_error("cannot open the map");
        }
    }

    MapDatabase& Database() { return database_; }

private:
    SfsModuleInit guard_;
    std::string root_;
    FileCachePtr cache_ = FileCache::Create(1024);
    MapDatabase database_{cache_};
};

}  // namespace benchfiles
