#pragma once
// Memory that the street cursors share while the query stays the same: 4096-byte blocks
// and the candidate entries found so far. Reset gives all of it back.
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "engine/addressdb/Forward.h"

class StreetSearchCache {
public:
    static constexpr size_t kBlockSize = 4096;

    // A new zeroed block of the current block size; null when memory runs out.
    uint8_t* AddBlock();
    void Reset();

    size_t GetBlockCount() const { return blocks_.size(); }
    size_t GetBlockSize() const { return blockSize_; }
    std::vector<AddressEntryPtr>& Entries() { return entries_; }

private:
    std::list<std::unique_ptr<uint8_t[]>> blocks_;
    size_t blockSize_ = kBlockSize;
    std::vector<AddressEntryPtr> entries_;
};
