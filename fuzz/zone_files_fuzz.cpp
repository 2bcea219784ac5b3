// libFuzzer entry for the map zone readers: the input is split at the first 0 byte into a
// zone text "zonedef.zdf" and a tile set file "2.ars", loaded as a map opens them and
// queried with a few selections and tiles.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/mapdb/zones/ZoneRouting.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"

namespace {

SfsModuleInit s_zoneFuzzSfs;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto* split = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t textSize = split ? static_cast<size_t>(split - data) : size;
    fuzzinput::WriteDeviceFile("zonedef.zdf", data, textSize);
    const size_t rest = split ? size - textSize - 1 : 0;
    fuzzinput::WriteDeviceFile("2.ars", split ? split + 1 : data, rest);

    ZoneRouting zones;
    if (!zones.Open(L"\\map.rtg")) return 0;
    const float points[][4] = {{0.5f, 0.5f, 1.5f, 0.5f}, {0.0f, 0.0f, 0.0f, 0.0f}, {-10.0f, 45.0f, 10.0f, 50.0f}};
    for (const auto& p : points) {
        zones.SelectZones(p[0], p[1], p[2], p[3]);
        for (uint32_t tile : {0u, 9u, 255u, 8191u, 65535u}) (void)zones.IsTileAllowed(static_cast<uint16_t>(tile));
    }
    zones.Close();
    return 0;
}
