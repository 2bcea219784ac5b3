// libFuzzer entry for the per-area POI index: the input is one area's block (first byte:
// short header and category filter choice), so that counts, name lengths and cut-off
// entries all reach the entry walk.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/mapdb/poisearch/AreaPoiIndexTable.h"
#include "engine/mapdb/poisearch/PoiCategory.h"
#include "engine/mapdb/poisearch/PoiResult.h"
#include "engine/mapdb/poisearch/PoiResultList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t control = data[0];
    PoiCategory filter;
    if ((control & 2) != 0) {
        filter.lowestCode = 0;
        filter.endCode = 1000;
    }
    PoiResultList pool;
    std::vector<PoiResult> results;
    ParseAreaPoiBlock(data + 1, size - 1, (control & 1) != 0, filter, pool, results);
    for (const PoiResult& r : results) {
        if (r.name != nullptr && r.name[0] == '\x7F') return 0;  // touch every stored name
    }
    return 0;
}
