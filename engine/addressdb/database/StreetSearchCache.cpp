#include "engine/addressdb/database/StreetSearchCache.h"

#include <new>

#include "engine/addressdb/results/IAddressEntry.h"

uint8_t* StreetSearchCache::AddBlock() {
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[blockSize_]());
    if (!block) return nullptr;
    try {
        blocks_.push_back(std::move(block));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return blocks_.back().get();
}

void StreetSearchCache::Reset() {
    blocks_.clear();
    blockSize_ = kBlockSize;
    std::vector<AddressEntryPtr>().swap(entries_);
}
