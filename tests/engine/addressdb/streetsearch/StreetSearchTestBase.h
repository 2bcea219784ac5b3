#pragma once
// An opened address database over the street mini map: with the street files present the
// map counts as data version 15, without them as 14. Global POIs and postal codes come
// from small keyed record files, the street element file lists area 7.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/addressdb/database/AddressDatabaseImpl.h"
#include "engine/addressdb/database/StreetSearchCache.h"
#include "engine/addressdb/streetresults/IStreet.h"
#include "engine/addressdb/streetsearch/AddressQueries.h"
#include "engine/addressdb/streetsearch/IStreetCursor.h"
#include "engine/addressdb/streetsearch/StreetCandidate.h"
#include "engine/addressdb/streetsearch/StreetCandidateSet.h"
#include "tests/engine/addressdb/StreetMapTestBase.h"
#include "tests/support/writers/PlaceIndexFilesWriter.h"
#include "tests/support/writers/StreetElementFileWriter.h"

class StreetSearchTestBase : public StreetMapTestBase {
protected:
    static constexpr int32_t kListedArea = 7;

    void OpenAddresses(bool streetFiles = true) {
        static const char* const kCityFiles[] = {"Cities.stb", "Cities.stc_0"};
        static const char* const kStreetFiles[] = {
            "CStreets.stb",     "CStreets.stc_0",   "CStreets.itbl",       "AreaRecsFull.bin",
            "CStreetAreas.lst", "CStreetCross.lst", "CStreetHN.bin",       "CStreetAreaReps.bin",
            "CStreetCrossReps.bin",
        };
        for (const char* name : kCityFiles) map_.extraFiles[name] = {0};
        if (streetFiles) {
            for (const char* name : kStreetFiles) map_.extraFiles[name] = {0};
        }
        map_.extraFiles["GlobalPois.fsr"] = testsupport::GlobalPoiFile(globalPois_).Build();
        map_.extraFiles["PLZes.fsr"] = testsupport::PostalCodeFile(3, postalCodes_).Build();
        testsupport::StreetElementFileWriter streets;
        streets.areas.emplace_back(kListedArea, std::vector{testsupport::StreetElementEntry::Numbered(1, {1})});
        map_.extraFiles["LStreet.stre"] = streets.Build();
        Open();
        ASSERT_TRUE(adb_.Open(kFolder + L"\\europe.lvl"));
    }

    IStreetSearch& Search() { return adb_.GetStreetSearch(); }

    // The rectangle (in degrees) of file-unit offsets around (kX, kY).
    static GeoRect Rect(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        const GeoPoint a = Degrees(x0, y0);
        const GeoPoint b = Degrees(x1, y1);
        return {a.x, a.y, b.x, b.y};
    }

    // The ids of the cursor's streets, the current one first.
    static std::vector<uint32_t> Ids(IStreetCursor* cursor) {
        std::vector<uint32_t> out;
        if (cursor == nullptr) return out;
        for (bool valid = cursor->IsValid(); valid; valid = cursor->Next()) out.push_back(cursor->Current()->GetId());
        return out;
    }
    static std::vector<std::wstring> Names(IStreetCursor* cursor) {
        std::vector<std::wstring> out;
        if (cursor == nullptr) return out;
        for (bool valid = cursor->IsValid(); valid; valid = cursor->Next()) out.emplace_back(cursor->Current()->GetName());
        return out;
    }

    StreetCandidateSetPtr Cached() { return adb_.GetSearchCache().Current(); }

    std::vector<testsupport::GlobalPoiDef> globalPois_;
    std::vector<testsupport::PostalCodeDef> postalCodes_;
    AddressDatabaseImpl adb_{&db_};
};
