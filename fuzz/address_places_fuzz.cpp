// libFuzzer entry for the place index and the extended street index of an address
// database: the input is a file set (FuzzFileSet.h) of a map folder: "ExStreet.stre" (read
// in both layouts), the postal codes "PLZes.fsr" (any of their layouts), "FullPostalCode.fsr",
// "GlobalPois.fsr", "MapInfo.txt" and "Info.rte". The place index opens the folder and is
// asked what the address search asks it: every postal code under each area number, then
// each code's city area (whole and by sub-area) and the codes under its first characters,
// the full postal codes of each code number and text, and the global POIs of a few groups.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/addressdb/database/ExStreetIndex.h"
#include "engine/addressdb/places/PlaceIndex.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/places/PlaceResult.h"
#include "engine/mapdb/records/FsrIterator.h"
#include "foundation/files/Win32File.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzFileSet.h"

namespace {

SfsModuleInit s_addressPlacesSfs;
constexpr int kMaxPlaceResults = 32;

std::wstring WidenPlaceName(const std::string& name, size_t length) {
    const std::string part = name.substr(0, length);
    return std::wstring(part.begin(), part.end());
}

void AskPostalCodes(PlaceIndex& index, uint16_t number) {
    PostalCodeCursorPtr postal = index.FindPostalCodes(L"", number);
    for (int i = 0; postal && i < kMaxPlaceResults && postal->IsValid(); ++i, postal->Next()) {
        const PlaceResultPtr place = postal->MakeResult();
        if (!place) continue;
        const std::wstring code = WidenPlaceName(place->name, std::string::npos);
        (void)index.GetCityArea(number, code, -1);
        (void)index.GetCityArea(number, code, place->id);
        if (i % 4 != 0) continue;
        PostalCodeCursorPtr under = index.FindPostalCodes(WidenPlaceName(place->name, 2), number);
        for (int n = 0; under && n < kMaxPlaceResults && under->IsValid(); ++n, under->Next()) {
            (void)under->MakeResult();
        }
    }
}

void AskFullPostalCodes(PlaceIndex& index, uint16_t code) {
    FullPostalCodeCursorPtr full = index.FindFullPostalCodes(L"", code);
    for (int i = 0; full && i < kMaxPlaceResults && full->IsValid(); ++i, full->Next()) {
        const PlaceCodeResultPtr result = full->MakeResult();
        if (!result || i % 4 != 0) continue;
        FullPostalCodeCursorPtr same = index.FindFullPostalCodes(WidenPlaceName(result->name, 3), result->code);
        for (int n = 0; same && n < kMaxPlaceResults && same->IsValid(); ++n, same->Next()) (void)same->MakeResult();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)fuzzinput::UnpackFileSet("map", data, size);

    for (int32_t version : {0, 1}) {
        ExStreetIndex exStreets;
        exStreets.SetVersion(version);
        Win32File file;
        (void)exStreets.Load(file, L"\\map\\ExStreet.stre");
    }

    PlaceIndex index(FileCache::Create(16));
    uint8_t availability[PlaceIndex::kAvailabilityBytes] = {};
    index.Open(L"\\map\\europe.lvl", availability);
    for (uint16_t number : {0, 1, 2}) {
        AskPostalCodes(index, number);
        AskFullPostalCodes(index, number);
    }
    (void)index.GetCityArea(0, L"", -2);
    for (uint16_t group : {1, 2, 7}) {
        FsrIterator pois;
        if (!index.FindGlobalPois(group, pois)) continue;
        for (int i = 0; i < kMaxPlaceResults && pois.IsValid(); ++i) pois.Next();
    }
    return 0;
}
