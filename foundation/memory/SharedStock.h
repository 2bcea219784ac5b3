#pragma once
// Batches of small chunks that threads' stocks gave up, kept for a thread whose stock of
// that size runs empty: a thread that frees more than it allocates feeds one that
// allocates more, and the chunks pass between them without going through the bins. The
// chunks stay in use as far as the heap knows. Used under the memory manager's lock.
#include <cstddef>
#include <cstdint>

#include "foundation/memory/ThreadCache.h"

class SharedStock {
public:
    using Chunk = ChunkAllocator::Chunk;

    static constexpr size_t kMaxBatches = 16;  // per size
    static constexpr size_t kMaxBytes = 4 * 1024 * 1024;

    // A list of `count` chunks of one size, linked through their first word.
    struct Batch {
        Chunk* head = nullptr;
        uint32_t count = 0;
    };

    // False when there is no room; the batch is then the caller's again.
    bool Put(size_t cls, Batch batch) {
        const size_t bytes = batch.count * ThreadCache::ClassSize(cls);
        if (counts_[cls] == kMaxBatches || bytes_ + bytes > kMaxBytes) return false;
        batches_[cls][counts_[cls]++] = batch;
        bytes_ += bytes;
        chunks_ += batch.count;
        return true;
    }

    // The newest batch of the size; false when there is none.
    bool Take(size_t cls, Batch* out) {
        if (counts_[cls] == 0) return false;
        *out = batches_[cls][--counts_[cls]];
        bytes_ -= out->count * ThreadCache::ClassSize(cls);
        chunks_ -= out->count;
        return true;
    }

    size_t Chunks() const { return chunks_; }
    size_t Bytes() const { return bytes_; }
    size_t BatchCount(size_t cls) const { return counts_[cls]; }
    const Batch& BatchAt(size_t cls, size_t i) const { return batches_[cls][i]; }

private:
    Batch batches_[ThreadCache::kClassCount][kMaxBatches] = {};
    uint8_t counts_[ThreadCache::kClassCount] = {};
    size_t bytes_ = 0;
    size_t chunks_ = 0;
};
