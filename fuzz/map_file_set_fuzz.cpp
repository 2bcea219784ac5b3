// libFuzzer entry for a map's optional data files: the input is a file set (FuzzFileSet.h)
// of a map folder ("MapInfo.txt", postal codes, entry points, house numbers, signposts, ADAS
// data, POI descriptions, countries and states, lanes, junction views, time zones, element
// types, area database), opened as a map would open it, strictly and tolerating missing
// files, and asked every lookup for the keys its input ends with.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/fileset/MapFileSet.h"
#include "engine/mapdb/housenumbers/HouseNumberRecord.h"
#include "engine/mapdb/mapinfo/MapInfoRecord.h"
#include "engine/mapdb/timezone/TimeZoneInfoPtr.h"
#include "foundation/records/LaneConnectivityRecord.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzFileSet.h"

namespace {

SfsModuleInit s_mapFileSetSfs;

void Lookups(MapFileSet& set, const std::vector<int32_t>& keys) {
    for (int32_t key : keys) {
        std::wstring text;
        for (uint32_t slot = 0; slot < 8; ++slot) (void)set.GetPostalCode(key, slot << 8, text);
        std::vector<std::pair<int32_t, int32_t>> points;
        (void)set.GetEntryPoints(key, points);
        std::vector<JunctionViewEntry> views;
        (void)set.GetJunctionViews(key, views);
        std::vector<LaneConnectivityRecordPtr> lanes;
        if (set.GetLaneConnectivity(key, lanes)) {
            for (const LaneConnectivityRecordPtr& lane : lanes) {
                for (int from = 0; lane && from < 4; ++from) (void)lane.Connections(from);
            }
        }
        TimeZoneInfoPtr zone;
        (void)set.GetTimeZone(key, zone);
        HouseNumberRecord numbers;
        (void)set.GetHouseNumbers(key, numbers, 0xFFFFFFFFu);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)fuzzinput::UnpackFileSet("map", data, size);
    // Keys from the input's last bytes (its first ones are file names).
    std::vector<int32_t> keys = {-1, 0, 1, 5, 9, 49, 100, 200};
    for (size_t i = size > 32 ? size - 32 : 0; i + 3 < size; i += 4) {
        keys.push_back(static_cast<int32_t>(data[i] | data[i + 1] << 8 | data[i + 2] << 16 |
                                            static_cast<uint32_t>(data[i + 3]) << 24));
    }
    FileCachePtr cache = FileCache::Create(64);
    for (bool tolerate : {true, false}) {
        MapFileSet set(cache);
        uint32_t mask = 0;
        MapInfoRecord info;
        if (set.Open(L"\\map\\europe", mask, info, false, tolerate, L"\\map\\europe.map")) Lookups(set, keys);
        set.Close();
    }
    return 0;
}
