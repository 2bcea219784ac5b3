// libFuzzer entry for the place index and the extended street index of an address
// database: the input is "ExStreet.stre" (read in both layouts) and, at once, the postal-code
// and full postal-code files of a map folder, whose cursors are walked to their end.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/addressdb/database/ExStreetIndex.h"
#include "engine/addressdb/places/PlaceIndex.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/places/PlaceResult.h"
#include "foundation/files/Win32File.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"

namespace {
SfsModuleInit s_addressPlacesSfs;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)fuzzinput::MakeDeviceFolder("map");
    fuzzinput::WriteDeviceFile("map/ExStreet.stre", data, size);
    fuzzinput::WriteDeviceFile("map/PLZes.fsr", data, size);
    fuzzinput::WriteDeviceFile("map/FullPostalCode.fsr", data, size);

    for (int32_t version : {0, 1}) {
        ExStreetIndex exStreets;
        exStreets.SetVersion(version);
        Win32File file;
        (void)exStreets.Load(file, L"\\map\\ExStreet.stre");
    }

    PlaceIndex index(FileCache::Create(16));
    uint8_t availability[PlaceIndex::kAvailabilityBytes] = {};
    index.Open(L"\\map\\europe.lvl", availability);
    (void)index.GetCityArea(0, L"", -1);
    if (PostalCodeCursorPtr postal = index.FindPostalCodes(L"", 0)) {
        for (int i = 0; i < 64 && postal->IsValid(); ++i, postal->Next()) (void)postal->MakeResult();
    }
    if (FullPostalCodeCursorPtr full = index.FindFullPostalCodes(L"", 0)) {
        for (int i = 0; i < 64 && full->IsValid(); ++i, full->Next()) (void)full->MakeResult();
    }
    return 0;
}
