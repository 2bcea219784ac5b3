// libFuzzer entry for the compact house-number files: the input is a file set (FuzzFileSet.h)
// of "Hn1Byte.dcr", "Hn2Byte.dcr" and "Hn3Byte.dcr" (optional) of a map folder, which are
// opened both as block files and
// mapped, and looked up at keys the input names (also below the first key and at the block
// boundaries), so that short files, records across blocks and every scheme byte get read.
#include <cstddef>
#include <cstdint>

#include "engine/mapdb/housenumbers/DcrHouseNumbers.h"
#include "engine/mapdb/housenumbers/HouseNumberRecord.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzFileSet.h"

namespace {

SfsModuleInit s_houseNumbersDcrSfs;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    (void)fuzzinput::UnpackFileSet("map", data, size);
    const int32_t fixedKeys[] = {-1, 0, 126, 127, 128, 255, 256, 757, 758, 2147483647};
    for (bool archive : {true, false}) {
        DcrHouseNumbers dcr;
        if (!dcr.Open(L"\\map", archive)) continue;
        HouseNumberRecord out;
        for (int32_t key : fixedKeys) static_cast<void>(dcr.Lookup(key, out, data[size - 1]));
        // Keys from the input's last bytes (its first ones are file names).
        for (size_t i = size > 64 ? size - 64 : 0; i + 2 < size; i += 3) {
            const int32_t key = 127 + static_cast<int32_t>((data[i] | (data[i + 1] << 8) | (data[i + 2] << 16)) % 40000);
            static_cast<void>(dcr.Lookup(key, out, 0xFFFFFFFFu));
        }
    }
    return 0;
}
