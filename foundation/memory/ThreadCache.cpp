#include "foundation/memory/ThreadCache.h"

ThreadCache::Chunk* ThreadCache::CutOldest(size_t cls, size_t keep) {
    if (counts_[cls] <= keep) return nullptr;
    Chunk* cut = nullptr;
    if (keep == 0) {
        cut = heads_[cls];
        heads_[cls] = nullptr;
    } else {
        Chunk* last = heads_[cls];
        for (size_t i = 1; i < keep; ++i) last = last->fd;
        cut = last->fd;
        last->fd = nullptr;
    }
    bytes_ -= (counts_[cls] - keep) * ClassSize(cls);
    counts_[cls] = static_cast<uint32_t>(keep);
    // Reversed, so that the oldest goes back first and the heap's own bins end with the
    // newest on top, as if the chunks had been freed there in the first place.
    Chunk* oldestFirst = nullptr;
    while (cut != nullptr) {
        Chunk* next = cut->fd;
        cut->fd = oldestFirst;
        oldestFirst = cut;
        cut = next;
    }
    return oldestFirst;
}
