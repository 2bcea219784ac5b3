// libFuzzer entry for the text files that come with a map: the input is cut into a
// "MapInfo.txt", the ADAS sign tables "Cookie2Sign.txt" and "Sign2Enum.txt" and a level
// file; the import check, the map information record, the sign lookups and the level walk
// all read them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/mapdb/levels/LevelProfile.h"
#include "engine/mapdb/mapinfo/MapInfoFile.h"
#include "engine/mapdb/mapinfo/MapInfoRecord.h"
#include "engine/mapdb/signs/AdasSignTables.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"

namespace {

SfsModuleInit s_sfsModuleInit;

const std::string& MapFolder() {
    static const std::string folder = [] {
        fuzzinput::MakeDeviceFolder("map/adas");
        return fuzzinput::DeviceRoot() + "/map";
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const size_t quarter = size / 4;
    const std::string& map = MapFolder();
    fuzzinput::WriteHostFile(map + "/MapInfo.txt", data, quarter);
    fuzzinput::WriteHostFile(map + "/adas/Cookie2Sign.txt", data + quarter, quarter);
    fuzzinput::WriteHostFile(map + "/adas/Sign2Enum.txt", data + 2 * quarter, quarter);
    fuzzinput::WriteHostFile(map + "/europe.lvl", data + 3 * quarter, size - 3 * quarter);

    static_cast<void>(MapInfoFile::CheckImportVersions(L"\\map\\europe.map", MapInfoFile::kDatabaseVersion,
                                                       MapInfoFile::kSecondMajor, MapInfoFile::kExpectedProject));
    MapInfoRecord info;
    MapInfoFile::ReadMapInfo(info, L"\\map\\MapInfo.txt");

    AdasSignTables tables;
    if (tables.Open(L"\\map\\adas")) {
        static_cast<void>(tables.GetSignList(static_cast<int32_t>(data[0])));
        static_cast<void>(tables.LookupSign(static_cast<int32_t>(data[1]) * 10));
    }

    LevelProfile levels(L"\\map\\europe.lvl", data[2] % 4, nullptr);
    for (int i = 0; i < 16 && levels.NextLevel(); ++i) {
    }
    return 0;
}
