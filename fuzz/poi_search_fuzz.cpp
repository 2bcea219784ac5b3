// libFuzzer entry for the POI search over the POI files of a map: the input is a file set
// (FuzzFileSet.h) of the map's type index ("PoiTypes.fsr"), an overmap's type index
// ("Overmap.fsr"), the per-area index ("AreaPoi.idx") and its area table ("AreaPoi.tab":
// a flags byte, bit 0 short block headers, bit 1 a code range filter, then area id and
// block offset pairs of 32 bits). Every type number the indexes name and every area of the
// table is searched, then searched again under a name, as the address search refines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/poisearch/AreaPoiIndexTable.h"
#include "engine/mapdb/poisearch/PoiQuery.h"
#include "engine/mapdb/poisearch/PoiSearch.h"
#include "engine/mapdb/poisearch/PoiTypeIndex.h"
#include "engine/mapdb/records/FsrFile.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzFileSet.h"
#include "tests/support/FakePoiDatabase.h"

namespace {

SfsModuleInit s_poiSearchSfs;
constexpr size_t kMaxPoiAreas = 16;
constexpr int kMaxTypeRecords = 64;

// The area table: flags, then (id, offset) pairs.
void ReadPoiAreaTable(const fuzzinput::FileSetEntry& tab, AreaPoiIndexTable& table, PoiCategory& filter) {
    if (tab.size == 0) return;
    const uint8_t flags = tab.data[0];
    table.shortHeader = (flags & 1) != 0;
    if ((flags & 2) != 0) {
        filter.lowestCode = 0;
        filter.endCode = 1000;
    }
    auto word = [&](size_t at) {
        return static_cast<uint32_t>(tab.data[at] | tab.data[at + 1] << 8 | tab.data[at + 2] << 16 |
                                     static_cast<uint32_t>(tab.data[at + 3]) << 24);
    };
    for (size_t at = 1; at + 8 <= tab.size && table.offsets.size() < kMaxPoiAreas; at += 8) {
        table.offsets[static_cast<AreaId>(word(at))] = word(at + 4);
    }
}

void AddPoiTypeNumbers(const PoiTypeIndex& index, std::vector<int32_t>& numbers) {
    int n = 0;
    for (FsrIterator it = index.File().GetRecordAt(0); it.IsValid() && n < kMaxTypeRecords; it.Next(), ++n) {
        PoiTypeRecord record;
        if (record.Read(it.Record(), it.RecordSize())) numbers.push_back(record.typeNumber);
    }
}

// The query, then the same one under a name (a refinement) and under another filter mode.
void RunPoiQuery(testsupport::FakeAddressDatabase& db, PoiQuery query) {
    PoiSearch::Run(db, query);
    query.name = L"A";
    PoiSearch::Run(db, query);
    query.category.mode = 1;
    PoiSearch::Run(db, query);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<fuzzinput::FileSetEntry> files = fuzzinput::UnpackFileSet("poi", data, size);
    FileCachePtr cache = FileCache::Create(16);
    PoiTypeIndex own(cache);
    PoiTypeIndex other(cache);
    AreaPoiIndexTable table;
    table.path = L"\\poi\\AreaPoi.idx";
    PoiCategory areaFilter;
    for (const fuzzinput::FileSetEntry& f : files) {
        if (f.name == "AreaPoi.tab") ReadPoiAreaTable(f, table, areaFilter);
    }
    testsupport::FakeAddressDatabase db;
    testsupport::FakeOvermap overmap(1);
    db.map.AddPoint(8.0, 50.0, 7, L"Map Poi");
    db.overmaps = {&overmap};
    db.areaIndex = &table;
    std::vector<int32_t> numbers = {0, 1, 0xFFFF};
    if (own.Open(L"\\poi\\PoiTypes.fsr", false)) {
        db.typeIndex = &own;
        AddPoiTypeNumbers(own, numbers);
    }
    if (other.Open(L"\\poi\\Overmap.fsr", false)) {
        overmap.typeIndex = &other;
        AddPoiTypeNumbers(other, numbers);
    }
    for (const int32_t number : numbers) {
        for (const int32_t poiClass : {-1, 2}) {
            PoiQuery query;
            query.kind = PoiQuery::kByType;
            query.typeNumber = number;
            query.poiClass = poiClass;
            RunPoiQuery(db, query);
        }
    }
    for (const auto& [area, offset] : table.offsets) {
        PoiQuery query;
        query.kind = PoiQuery::kInAdminArea;
        query.area = GeoRectMicro{7900000, 49900000, 8100000, 50100000};
        query.areaId = area;
        query.category = areaFilter;
        RunPoiQuery(db, query);
    }
    return 0;
}
