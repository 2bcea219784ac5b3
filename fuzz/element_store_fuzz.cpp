// libFuzzer entry for the element store: the input is split into an index (".rid") and a
// data file (".dat"), opened, queried and walked element by element, so that every page
// number, count and offset of both files reaches the code that uses it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/elements/ElementResultSet.h"
#include "engine/mapdb/elements/ElementShape.h"
#include "engine/mapdb/elements/ElementStore.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"

namespace {

SfsModuleInit s_elementStoreSfs;

void WalkSet(ElementStore& store, ElementResultSet* set) {
    const int count = set->GetCount() < 4096 ? set->GetCount() : 4096;
    for (int i = 0; i < count; ++i) {
        if (const uint8_t* record = set->GetElementType(i)) {
            // The box as the draw list gathers it, kept from query to query of a reused set.
            const ElementType type = ElementType::FromBytes(record);
            GeoRectMicro box;
            (void)set->GetElementBox(type, &box);
            (void)set->GetKeptElementBox(i, type, box);
        }
        (void)set->GetElement(i);
        ElementShape shape;
        store.GetElementShape(set->GetElementId(i), shape);
    }
    (void)set->GetElement(count);
}

void Walk(ElementStore& store, const GeoRectMicro& rect) {
    std::unique_ptr<ElementResultSet> set = store.QueryRect(rect);
    if (set) WalkSet(store, set.get());
}

// One set queried again and again, as the map's draw list does, keeps nothing stale.
void WalkReused(ElementStore& store, ElementResultSet& set, const GeoRectMicro& rect) {
    if (store.QueryRect(rect, set)) WalkSet(store, &set);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    // Byte 0 odd: a valid magic and version over the start, so that the walks are reached
    // without the fuzzer guessing them. Bytes 1-2: where the data file begins.
    std::vector<uint8_t> input(data + 3, data + size);
    const size_t split = (data[1] | (data[2] << 8)) % (input.size() + 1);
    std::vector<uint8_t> rid(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(split));
    if ((data[0] & 1) && rid.size() >= 8) {
        std::memcpy(rid.data(), "RIDL\x03\0\0\0", 8);
    }
    fuzzinput::WriteDeviceFile("store.rid", rid.data(), rid.size());
    fuzzinput::WriteDeviceFile("store.dat", input.data() + split, input.size() - split);
    ElementStore store;
    if (!store.Open(L"\\store", 2, 2)) return 0;
    Walk(store, {-2000000000, -2000000000, 2000000000, 2000000000});
    Walk(store, {0, 0, 0, 0});
    ElementResultSet reused(store);
    WalkReused(store, reused, {-2000000000, -2000000000, 2000000000, 2000000000});
    WalkReused(store, reused, {0, 0, 0, 0});
    WalkReused(store, reused, {-2000000000, -2000000000, 2000000000, 2000000000});
    for (int32_t id : {0, 1 << 7, (1 << 7) | 126, (2 << 7) | 3, -1}) {
        ElementShape shape;
        store.GetElementShape(id, shape);
        uint8_t record[16];
        (void)store.ReadElementType(id, record);
    }
    return 0;
}
