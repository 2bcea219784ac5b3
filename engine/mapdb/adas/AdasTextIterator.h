#pragma once
// Walks the text entries of an ADAS record's text block. An entry whose header or text
// would reach past the block ends the walk.
#include <cstdint>
#include <vector>

#include "engine/mapdb/adas/AdasRecord.h"

class AdasTextIterator {
public:
    // block: the text entries alone; empty for a record without them.
    explicit AdasTextIterator(std::vector<uint8_t> block);

    bool Next();
    // Valid only while IsValid.
    AdasTextEntry Current() const;
    bool IsValid() const;

private:
    std::vector<uint8_t> block_;
    size_t position_ = 0;
};
