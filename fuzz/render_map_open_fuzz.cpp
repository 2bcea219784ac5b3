// libFuzzer entry for opening the render map: the input is a file set (FuzzFileSet.h) of a
// map folder (the level file "europe.lvl" with its levels, styles, sky bitmaps and iso
// layers, the databases it names); the last byte's bit 0 packs the set into the archive
// "europe.map" and opens that instead, bits 1-2 give the profile. The opened map is asked
// for its levels' databases and styles by day and night and for its sky bitmaps, its
// landmarks are loaded, and it is closed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "engine/render/map/RenderMapImpl.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzArchiveSet.h"
#include "fuzz/FuzzFileSet.h"

namespace {

SfsModuleInit s_renderMapOpenSfs;
constexpr uint32_t kRenderMapCacheKilobytes = 256;

// The path to open: the level file of the folder, or the archive made of the set.
std::wstring LayOutRenderMap(const uint8_t* data, size_t size, bool archive) {
    if (!archive) {
        (void)fuzzinput::UnpackFileSet("map", data, size);
        return L"\\map\\europe.lvl";
    }
    std::vector<uint8_t> bytes;
    if (!fuzzinput::PackFileSet(fuzzinput::ParseFileSet(data, size), bytes)) return std::wstring();
    (void)fuzzinput::UnpackFileSet("map", nullptr, 0);
    fuzzinput::WriteDeviceFile("map/europe.map", bytes.data(), bytes.size());
    return L"\\map\\europe.map";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t options = data[size - 1];
    const std::wstring path = LayOutRenderMap(data, size - 1, (options & 1) != 0);
    if (path.empty()) return 0;
    ClearThreadErrorInfo();
    {
        RenderMapImpl map(kRenderMapCacheKilobytes);
        if (map.Open(path.c_str(), (options >> 1) & 3)) {
            for (const float resolution : {1.0f, 10.0f, 50.0f, 100.0f, 100000.0f}) {
                float levelResolution = 0;
                static_cast<void>(map.GetLevelDatabase(resolution, &levelResolution));
                static_cast<void>(map.GetLevelStylePath(resolution, false));
                static_cast<void>(map.GetLevelStylePath(resolution, true));
                static_cast<void>(map.SetNightMode(resolution, (options & 8) != 0));
            }
            static_cast<void>(map.GetSkyBitmap(true));
            static_cast<void>(map.GetSkyBitmap(false));
            static_cast<void>(map.LoadLandmarks(path.c_str()));
            static_cast<void>(map.HasLandmarks());
            static_cast<void>(map.LevelCount());
        }
        static_cast<void>(map.GetErrorInfo());
        map.Close();
    }
    static_cast<void>(GetSharedArchiveMount()->UnmountAll());
    return 0;
}
