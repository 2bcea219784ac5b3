// libFuzzer entry for the text files that come with a map: the input is a file set
// (FuzzFileSet.h) of a map folder with "MapInfo.txt", the ADAS sign tables
// "adas/Cookie2Sign.txt" and "adas/Sign2Enum.txt" and the level file "europe.lvl"; the last
// three input bytes choose the lookups. The import check, the map information record, the sign lookups and the level walk
// all read them.
#include <cstddef>
#include <cstdint>

#include "engine/mapdb/levels/LevelProfile.h"
#include "engine/mapdb/mapinfo/MapInfoFile.h"
#include "engine/mapdb/mapinfo/MapInfoRecord.h"
#include "engine/mapdb/signs/AdasSignTables.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzFileSet.h"

namespace {

SfsModuleInit s_mapInfoTextsSfs;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    (void)fuzzinput::UnpackFileSet("map", data, size);
    const uint8_t* choice = data + size - 3;

    static_cast<void>(MapInfoFile::CheckImportVersions(L"\\map\\europe.map", MapInfoFile::kDatabaseVersion,
                                                       MapInfoFile::kSecondMajor, MapInfoFile::kExpectedProject));
    MapInfoRecord info;
    MapInfoFile::ReadMapInfo(info, L"\\map\\MapInfo.txt");

    AdasSignTables tables;
    if (tables.Open(L"\\map\\adas")) {
        static_cast<void>(tables.GetSignList(static_cast<int32_t>(choice[0])));
        static_cast<void>(tables.LookupSign(static_cast<int32_t>(choice[1]) * 10));
    }

    LevelProfile levels(L"\\map\\europe.lvl", choice[2] % 4, nullptr);
    for (int i = 0; i < 16 && levels.NextLevel(); ++i) {
    }
    return 0;
}
