// Feeds arbitrary bytes to the ADAS record reader as one record, with a few signs, and walks
// everything it yields.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/mapdb/adas/AdasInfo.h"
#include "fuzz/AdasInfoWalk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<SignEnumEntry> signs{{3, 1, true}, {40, 2, false}};
    const AdasInfo info(data, static_cast<uint32_t>(size), signs);
    fuzzinput::WalkAdasInfo(info);
    return 0;
}
