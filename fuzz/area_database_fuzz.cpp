// libFuzzer entry for the area database: the input is a file set (FuzzFileSet.h) of a map
// folder (the E tree, the N tree, the cross index files, "Info.rte", "MapInfo.txt"), which is
// opened (missing files tolerated) and queried from every position the input names, so that
// record lengths, parents, links, member lists, names and block entries all reach the walks.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/mapdb/areas/AreaDatabase.h"
#include "engine/mapdb/cache/FileCache.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzFileSet.h"

namespace {

SfsModuleInit s_areaDatabaseSfs;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)fuzzinput::UnpackFileSet("map", data, size);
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
