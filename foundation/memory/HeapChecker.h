#pragma once
// Consistency check of the memory manager's heap: walks every chunk of every stretch of
// heap memory, every bin and every stock, and names the first fault found. It allocates
// nothing, so it can run under the memory manager's lock.
#include <cstddef>

#include "foundation/memory/Forward.h"

class HeapVerdict;

struct HeapCheckResult {
    bool ok = true;
    char message[256] = {};  // the first fault, empty when ok
    size_t cachedChunks = 0;  // chunks found in the stocks (shared one too), each in use in the heap
};

class HeapChecker {
public:
    // `caches`: the first of the attached stocks (linked on), which nobody may touch
    // meanwhile; `shared`: the batches they gave up.
    static HeapCheckResult Check(const ChunkAllocator& allocator, const ThreadCache* caches = nullptr,
                                 const SharedStock* shared = nullptr);

private:
    static bool Walk(ChunkAllocator& allocator, const ThreadCache* caches, const SharedStock* shared,
                     HeapVerdict& verdict, size_t* cached);
};
