// libFuzzer entry for the area database: the input is cut into the E tree, the N tree and
// the cross index files of a map folder, which is opened (missing files tolerated) and
// queried from every position the input names, so that record lengths, parents, links,
// member lists, names and block entries all reach the walks.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/mapdb/areas/AreaDatabase.h"
#include "engine/mapdb/cache/FileCache.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"

namespace {

SfsModuleInit s_sfsModuleInit;

const std::string& MapFolder() {
    static const std::string folder = [] {
        std::string map = fuzzinput::MakeDeviceFolder("map");
        std::ofstream(map + "/Info.rte") << "[AREAS]\r\nNAPAGESIZE=256\r\n";
        std::ofstream(map + "/MapInfo.txt") << "[FileVersions]\r\nMapAidVersion=1\r\n";
        return map;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    // Four parts: E tree, N tree, the .aid records (both files), the block index.
    const size_t quarter = size / 4;
    const std::string& map = MapFolder();
    fuzzinput::WriteHostFile(map + "/EAreaI.tre", data, quarter);
    fuzzinput::WriteHostFile(map + "/NAreaI.tre", data + quarter, quarter);
    fuzzinput::WriteHostFile(map + "/map.aid", data + 2 * quarter, quarter);
    fuzzinput::WriteHostFile(map + "/map_nam.aid", data + 2 * quarter, quarter);
    std::vector<uint8_t> index = {0x08, 0x02, 0x72, 0x19, 0, 0, 0, 0, 0, 0, 0, 0};
    index.insert(index.end(), data + 3 * quarter, data + size);
    fuzzinput::WriteHostFile(map + "/mapaid.idx", index.data(), index.size());

    FileCachePtr cache = FileCache::Create(64);
    AreaDatabase db(cache);
    if (!db.Open(L"\\map", false, 0, true)) return 0;
    std::vector<int32_t> positions = {0, 1, 2};
    for (size_t i = 0; i + 1 < size && positions.size() < 64; i += 7) {
        positions.push_back(data[i] | (data[i + 1] << 8));
    }
    for (int32_t p : positions) {
        for (AreaId id : {MakeEAreaId(p), MakeNAreaId(p)}) {
            (void)db.GetAreaType(id);
            (void)db.GetAreaName(nullptr, id);
            (void)db.GetAreaRect(id);
            for (int32_t type : {1, 2, 3, 8, 10, 20}) (void)db.GetAreasOfType(id, type);
            std::vector<AreaId> related;
            (void)db.GetRelatedAreas(id, related);
        }
        std::vector<int32_t> members;
        (void)db.GetETree().CollectMembers(p, members);
        (void)db.GetNTree().CollectMembers(p, members);
    }
    (void)db.FindCountryRect(positions.back());
    return 0;
}
