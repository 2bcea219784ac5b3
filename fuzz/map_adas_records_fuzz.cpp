// libFuzzer entry for the driver-assistance records and POI descriptions of an opened map:
// the input is a file set (FuzzFileSet.h) of a whole small map folder (level file, element
// store, names, areas, "MapInfo.txt", "ADAS.fsx" with the sign tables of "adas/",
// "POIDescription.fsx"), opened as a map; the ADAS record and the description of every
// element id the key list names are read and walked. Keys: a few fixed ones and the
// input's last bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/mapdb/adas/AdasInfo.h"
#include "engine/mapdb/adas/PoiDescription.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/AdasInfoWalk.h"
#include "fuzz/FuzzFileSet.h"

namespace {

SfsModuleInit s_mapAdasRecordsSfs;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)fuzzinput::UnpackFileSet("adasmap", data, size);
    std::vector<int32_t> keys = {-1, 0, 1, 5, 128, 129, 130, 131, 200};
    for (size_t i = size > 16 ? size - 16 : 0; i + 3 < size; i += 4) {
        keys.push_back(static_cast<int32_t>(data[i] | data[i + 1] << 8 | data[i + 2] << 16 |
                                            static_cast<uint32_t>(data[i + 3]) << 24));
    }
    MapDatabase db(FileCache::Create(64));
    if (!db.Open(L"\\adasmap\\europe.lvl", 0)) return 0;
    for (const int32_t key : keys) {
        if (const AdasInfoPtr info = db.GetAdasInfo(key)) fuzzinput::WalkAdasInfo(*info);
        if (const PoiDescriptionPtr description = db.GetPoiDescription(key)) {
            volatile size_t length = description->GetText().size();
            (void)length;
        }
    }
    db.Close();
    return 0;
}
