#pragma once
// Walks everything an ADAS record yields (group entries, sign references, texts), for the
// entries that reach the record reader directly and through a map.
#include <cstddef>
#include <list>

#include "engine/mapdb/adas/AdasInfo.h"
#include "engine/mapdb/adas/AdasTextIterator.h"

namespace fuzzinput {

inline void WalkAdasInfo(const AdasInfo& info) {
    std::list<AdasGroupEntry> groups;
    info.GetGroupEntries(groups);
    std::list<AdasSignRef> refs;
    info.GetSignReferences(refs);
    volatile int signed_value = info.GetSignedValue();
    (void)signed_value;
    const AdasTextIteratorPtr texts = info.GetTextEntries();
    volatile size_t total = 0;
    for (bool more = texts != nullptr && texts->IsValid(); more; more = texts->Next()) {
        total = total + texts->Current().text.size();
    }
}

}  // namespace fuzzinput
