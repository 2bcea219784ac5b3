#pragma once
// Consistency check of the memory manager's heap: walks every chunk of every stretch of
// heap memory and every bin, and names the first fault found. It allocates nothing, so
// it can run under the memory manager's lock.
#include <cstddef>

class ChunkAllocator;
class HeapVerdict;

struct HeapCheckResult {
    bool ok = true;
    char message[256] = {};  // the first fault, empty when ok
};

class HeapChecker {
public:
    static HeapCheckResult Check(const ChunkAllocator& allocator);

private:
    static bool Walk(ChunkAllocator& allocator, HeapVerdict& verdict);
};
