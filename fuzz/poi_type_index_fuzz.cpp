// libFuzzer entry for the POI type index: the input is the keyed record file, opened both
// ways and with the field types the maps use; every type number its records name, and a
// few more, is found and its records read to the end of the run of equal keys.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/poisearch/PoiTypeIndex.h"
#include "engine/mapdb/records/FsrFile.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"

namespace {

SfsModuleInit s_poiTypeIndexSfs;
constexpr int kMaxTypeIndexRecords = 256;

void Probe(const PoiTypeIndex& index) {
    std::vector<uint16_t> numbers = {0, 1, 0xFFFF};
    int n = 0;
    for (FsrIterator it = index.File().GetRecordAt(0); it.IsValid() && n < kMaxTypeIndexRecords; it.Next(), ++n) {
        PoiTypeRecord record;
        if (record.Read(it.Record(), it.RecordSize())) numbers.push_back(record.typeNumber);
    }
    for (uint16_t number : numbers) {
        FsrIterator it;
        if (!index.Find(number, it)) continue;
        for (int k = 0; it.IsValid() && k < kMaxTypeIndexRecords; it.Next(), ++k) {
            PoiTypeRecord record;
            if (!record.Read(it.Record(), it.RecordSize()) || record.typeNumber != number) break;
            volatile size_t length = record.name.size();
            (void)length;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::WriteDeviceFile("PoiTypes.fsr", data, size);
    FileCachePtr cache = FileCache::Create(16);
    static constexpr uint16_t kTypes[] = {3, 3, 9, 5, 3};
    for (bool archive : {false, true}) {
        PoiTypeIndex plain(cache);
        if (plain.Open(L"\\PoiTypes.fsr", archive)) Probe(plain);
        PoiTypeIndex typed(cache);
        if (typed.OpenWithFieldTypes(L"\\PoiTypes.fsr", archive, kTypes, 5)) Probe(typed);
    }
    return 0;
}
