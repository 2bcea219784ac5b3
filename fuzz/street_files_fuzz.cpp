// libFuzzer entry for the street files of a map folder: the input is laid out at the end of
// one 32 KB page of every list file (so that records run into the page end), and as the
// street index table and the area record table; every reader then decodes at the input's
// start and at offsets the input names. Nothing may be read outside the page or the table.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/addressdb/streets/AreaRecordTable.h"
#include "engine/addressdb/streets/CrossingRepresentatives.h"
#include "engine/addressdb/streets/HouseNumberRanges.h"
#include "engine/addressdb/streets/ICrossingAreaSource.h"
#include "engine/addressdb/streets/PackedIdList.h"
#include "engine/addressdb/streets/StreetIndexTable.h"
#include "foundation/files/PagedDataFile.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"

namespace {

SfsModuleInit s_streetFilesSfs;
constexpr size_t kPage = 32768;

class FuzzAreas final : public ICrossingAreaSource {
public:
    int32_t GetElementAreaId(int32_t element) override { return element & 7; }
    std::vector<int32_t> GetAreasOfType(int32_t area, int level) override {
        return std::vector<int32_t>(static_cast<size_t>(level), area);
    }
};

const std::string& MapFolder() {
    static const std::string folder = fuzzinput::MakeDeviceFolder("map");
    return folder;
}

void DecodeAll(PagedDataFile& list, AreaRecordTable& areas, uint32_t offset, uint32_t key) {
    FuzzAreas map;
    std::vector<uint32_t> values;
    uint32_t count = 0;
    uint32_t value = 0;
    bool found = false;
    (void)DecodeCrossings(list, offset, values);
    (void)DecodeAreaRepresentatives(list, offset, values);
    (void)DecodeStreetAreas(list, areas, offset, values, count);
    (void)FindInList(list, offset, key, value, found);
    std::vector<HouseNumberRange> even, odd;
    (void)ReadHouseNumberRanges(list, offset, even, odd);
    (void)FindHouseNumberAreas(list, areas, offset, key & 0xFFFF, values, count);
    (void)GroupHasHouseNumber(list, offset, key & 0xFFFF, key >> 16, found);
    std::vector<CrossingElementPair> pairs;
    (void)ReadCrossingElements(list, {areas, map}, offset, key, key >> 1, pairs);
    (void)ReadCrossingElementsInArea(list, {areas, map}, offset, key >> 1, key, key & 7, pairs);
    (void)ReadCrossingCities(list, {areas, map}, offset, key, 0, values, count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4 || size > kPage - 1) return 0;
    const std::string& map = MapFolder();
    std::vector<uint8_t> page(kPage, 0);
    page[0] = data[0] & 1;  // the format byte: 0 makes every representative list one value
    std::copy(data, data + size, page.end() - static_cast<std::ptrdiff_t>(size));
    fuzzinput::WriteHostFile(map + "/List.bin", page.data(), page.size());
    fuzzinput::WriteHostFile(map + "/AreaRecsFull.bin", data, size);
    std::vector<uint8_t> table(data, data + size);
    table.resize(kPage, 0);
    fuzzinput::WriteHostFile(map + "/CStreets.itbl", table.data(), table.size());

    AreaRecordTable areas;
    (void)areas.Load(L"\\map\\AreaRecsFull.bin");
    PagedDataFile list;
    if (!list.Open(L"\\map\\List.bin")) return 0;
    const uint32_t start = static_cast<uint32_t>(kPage - size);
    const uint32_t key = data[1] | data[2] << 8 | data[3] << 16;
    DecodeAll(list, areas, start, key);
    for (size_t i = 0; i + 1 < size && i < 16; i += 2) {
        DecodeAll(list, areas, start + ((data[i] | data[i + 1] << 8) % static_cast<uint32_t>(size)), key);
    }
    StreetIndexTable index;
    if (index.Open(L"\\map\\CStreets")) {
        uint32_t fields[3] = {};
        for (uint32_t record : {0u, key, index.GetRecordCount() - 1}) (void)index.ReadRecord(record, fields);
    }
    return 0;
}
