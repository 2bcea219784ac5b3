#pragma once
// The allocation algorithm behind MemAlloc and MemFree: boundary-tag chunks with fast
// bins, small and large bins, a top chunk and direct mapping of large blocks. Not
// thread-safe by itself; MemoryManager holds its lock around every call.
//
// Size fields are 8-byte words and chunks are 16-byte aligned on this 64-bit target; the
// request thresholds (fast requests up to 64 bytes, small chunks below 256 bytes, trim at
// 64 KB, direct mapping from 256 KB) are those of the device.
#include <cstddef>
#include <cstdint>

#include "foundation/memory/SystemHeap.h"

struct AllocatorStatistics {
    size_t mappedBlocks = 0;
    size_t maxMappedBlocks = 0;
    size_t mappedBytes = 0;
    size_t heapBytes = 0;
    size_t maxMappedBytes = 0;
    size_t maxHeapBytes = 0;
    size_t maxTotalBytes = 0;
};

namespace chunk_sizes {

constexpr size_t kSizeSize = sizeof(size_t);
constexpr size_t kAlignMask = 2 * kSizeSize - 1;
constexpr size_t kMinChunkSize = 4 * kSizeSize;

// The chunk that holds a request: the request plus one size word, rounded up to the
// alignment, at least the minimum chunk.
constexpr size_t RequestToSize(size_t request) {
    return request + kSizeSize + kAlignMask < kMinChunkSize ? kMinChunkSize
                                                            : (request + kSizeSize + kAlignMask) & ~kAlignMask;
}
// One fast bin per 16-byte size step, from the minimum chunk on.
constexpr size_t FastBinIndex(size_t size) { return (size >> 4) - 2; }

}  // namespace chunk_sizes

class ChunkAllocator {
public:
    static constexpr size_t kSizeSize = chunk_sizes::kSizeSize;
    static constexpr size_t kAlignment = 2 * kSizeSize;
    static constexpr size_t kAlignMask = chunk_sizes::kAlignMask;
    static constexpr size_t kMinChunkSize = chunk_sizes::kMinChunkSize;  // header plus two links
    // Requests from here on fail at once: their chunk size would wrap.
    static constexpr size_t kRequestLimit = static_cast<size_t>(0) - 2 * kMinChunkSize;

    static constexpr size_t kMaxFastRequest = 64;
    static constexpr size_t kMinLargeSize = 256;
    static constexpr size_t kTrimThreshold = 65536;
    static constexpr size_t kTopPad = 0;
    static constexpr size_t kMapThreshold = 262144;
    static constexpr size_t kMaxMappedBlocks = 65536;
    static constexpr size_t kConsolidationThreshold = 32768;
    static constexpr size_t kHeapFallbackSize = 0x100000;  // separate area when the heap cannot grow

    static constexpr size_t kBinCount = 96;
    static constexpr size_t kSmallBinCount = 32;
    static constexpr size_t kBinMapWords = 4;

    // The size bits of a chunk header.
    static constexpr size_t kPrevInUse = 1;
    static constexpr size_t kIsMapped = 2;
    static constexpr size_t kSizeBits = kPrevInUse | kIsMapped;
    // Header of the two fence posts that close a stretch of heap memory the top left.
    static constexpr size_t kFencePost = kSizeSize | kPrevInUse;

    struct Chunk {
        size_t prevSize;  // size of the preceding chunk while that one is free
        size_t size;      // this chunk's size and the bits above
        Chunk* fd;        // bin links, only while free
        Chunk* bk;
    };

    static constexpr size_t RequestToSize(size_t request) { return chunk_sizes::RequestToSize(request); }
    static constexpr size_t FastBinIndex(size_t size) { return chunk_sizes::FastBinIndex(size); }
    static constexpr size_t kMaxFastSize = chunk_sizes::RequestToSize(kMaxFastRequest);
    static constexpr size_t kFastBinCount = chunk_sizes::FastBinIndex(kMaxFastSize) + 1;

    static bool InSmallBinRange(size_t size) { return size < kMinLargeSize; }
    static size_t SmallBinIndex(size_t size) { return size >> 3; }
    static size_t LargeBinIndex(size_t size);
    static size_t BinIndex(size_t size) { return InSmallBinRange(size) ? SmallBinIndex(size) : LargeBinIndex(size); }

    static Chunk* MemToChunk(const void* mem) {
        return reinterpret_cast<Chunk*>(const_cast<char*>(static_cast<const char*>(mem)) - 2 * kSizeSize);
    }
    static void* ChunkToMem(Chunk* p) { return reinterpret_cast<char*>(p) + 2 * kSizeSize; }
    static Chunk* ChunkAt(Chunk* p, size_t offset) { return reinterpret_cast<Chunk*>(reinterpret_cast<char*>(p) + offset); }
    static Chunk* ChunkBefore(Chunk* p, size_t offset) {
        return reinterpret_cast<Chunk*>(reinterpret_cast<char*>(p) - offset);
    }
    static size_t SizeOf(const Chunk* p) { return p->size & ~kSizeBits; }
    static bool PrevInUse(const Chunk* p) { return (p->size & kPrevInUse) != 0; }
    static bool IsMapped(const Chunk* p) { return (p->size & kIsMapped) != 0; }
    // In use as its successor's header says (fast-bin chunks count as in use).
    static bool InUse(Chunk* p) { return PrevInUse(ChunkAt(p, SizeOf(p))); }
    // Bytes the caller may use in a block handed out by AllocateChunk.
    static size_t UsableSize(const void* mem);

    // The user pointer or null; null also, at once, for requests at kRequestLimit and beyond.
    void* AllocateChunk(size_t bytes);
    void FreeChunk(void* mem);

    const AllocatorStatistics& Statistics() const { return stats_; }
    SystemHeap& System() { return system_; }
    const SystemHeap& System() const { return system_; }
    bool IsContiguous() const { return contiguous_; }
    bool IsInitialised() const { return maxFast_ != 0; }

private:
    friend class HeapChecker;

    static constexpr size_t kAnyChunksBit = 1;   // in maxFast_: something was freed
    static constexpr size_t kFastChunksBit = 2;  // in maxFast_: the fast bins hold chunks
    static constexpr size_t kMaxSegments = 64;

    void* Allocate(size_t nb);
    void* GrowFromSystem(size_t nb);
    void* MapChunk(size_t nb);
    void TrimTop();
    void ConsolidateFastBins();
    size_t MergeAndFile(Chunk* p, size_t size);
    void InitAllocatorState();
    void* SplitTop(size_t nb);
    void* SplitChunk(Chunk* victim, size_t size, size_t nb, bool advertise);
    void PlaceInBin(Chunk* victim, size_t size);
    void NoteSegment(Chunk* start);
    void UpdateMaxima();

    Chunk* BinAt(size_t index) { return &bins_[index]; }
    Chunk* UnsortedChunks() { return &bins_[1]; }
    void MarkBin(size_t index) { binMap_[index >> 5] |= 1u << (index & 31); }
    static void Unlink(Chunk* p) {
        Chunk* fd = p->fd;
        Chunk* bk = p->bk;
        fd->bk = bk;
        bk->fd = fd;
    }
    static void SetHead(Chunk* p, size_t head) { p->size = head; }
    static void SetFoot(Chunk* p, size_t size) { ChunkAt(p, size)->prevSize = size; }
    static void SetInUseAt(Chunk* p, size_t offset) { ChunkAt(p, offset)->size |= kPrevInUse; }

    size_t MaxFast() const { return maxFast_ & ~(kAnyChunksBit | kFastChunksBit); }
    bool HaveFastChunks() const { return (maxFast_ & kFastChunksBit) != 0; }
    bool HaveAnyChunks() const { return (maxFast_ & kAnyChunksBit) != 0; }

    size_t maxFast_ = 0;  // 0 until the state is initialised
    Chunk* fastBins_[kFastBinCount] = {};
    Chunk* top_ = nullptr;
    Chunk* lastRemainder_ = nullptr;
    Chunk bins_[kBinCount] = {};  // bin headers; 0 is unused, 1 is the unsorted bin
    uint32_t binMap_[kBinMapWords] = {};
    bool contiguous_ = false;
    AllocatorStatistics stats_;
    SystemHeap system_;
    // Starts of the heap's separate stretches of memory, for the consistency checker.
    Chunk* segments_[kMaxSegments] = {};
    size_t segmentCount_ = 0;
    bool segmentsLost_ = false;
};
