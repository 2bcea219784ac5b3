// libFuzzer entry for "HouseNumbers.fsr": the input is the file, opened both ways (mapped
// and block by block); every element id its records name, and a few around them, is looked
// up with a narrow and an open span, so that record counts, schemes and numbers of any
// value reach the reader.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/housenumbers/FsrHouseNumbers.h"
#include "engine/mapdb/housenumbers/HouseNumberRecord.h"
#include "engine/mapdb/records/FsrFile.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"

namespace {

SfsModuleInit s_houseNumbersFsrSfs;
constexpr int kHouseNumberMaxRecords = 256;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::MakeDeviceFolder("map");
    fuzzinput::WriteDeviceFile("map/HouseNumbers.fsr", data, size);
    FileCachePtr cache = FileCache::Create(16);
    for (bool archive : {false, true}) {
        FsrFile file(cache);
        if (!(archive ? file.OpenFromArchive(L"\\map\\HouseNumbers.fsr") : file.OpenFromFile(L"\\map\\HouseNumbers.fsr"))) {
            continue;
        }
        std::vector<int32_t> ids = {-1, 0, 1, 0x7FFFFFFF};
        int n = 0;
        for (FsrIterator it = file.GetRecordAt(0); it.IsValid() && n < kHouseNumberMaxRecords; it.Next(), ++n) {
            if (it.RecordSize() < 4) continue;
            const uint8_t* r = it.Record();
            const int32_t id = static_cast<int32_t>(r[0] | r[1] << 8 | r[2] << 16 | static_cast<uint32_t>(r[3]) << 24);
            ids.push_back(id);
            ids.push_back(static_cast<int32_t>(static_cast<uint32_t>(id) + 1u));
        }
        HouseNumberRecord out;
        for (int32_t id : ids) {
            (void)ReadFsrHouseNumbers(file, id, out, 0xFFFFFFFFu);
            (void)ReadFsrHouseNumbers(file, id, out, 10);
        }
    }
    return 0;
}
