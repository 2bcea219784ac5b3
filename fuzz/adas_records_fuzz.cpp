// Feeds arbitrary bytes to the ADAS record reader as one record, with a few signs, and walks
// everything it yields.
#include <cstddef>
#include <cstdint>
#include <list>
#include <vector>

#include "engine/mapdb/adas/AdasInfo.h"
#include "engine/mapdb/adas/AdasTextIterator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<SignEnumEntry> signs{{3, 1, true}, {40, 2, false}};
    const AdasInfo info(data, static_cast<uint32_t>(size), signs);
    std::list<AdasGroupEntry> groups;
    info.GetGroupEntries(groups);
    std::list<AdasSignRef> refs;
    info.GetSignReferences(refs);
    const AdasTextIteratorPtr texts = info.GetTextEntries();
    volatile size_t total = 0;
    for (bool more = texts != nullptr && texts->IsValid(); more; more = texts->Next()) {
        total = total + texts->Current().text.size();
    }
    return 0;
}
