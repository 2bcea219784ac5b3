/*
 * Walks the heap once and cross-checks everything that refers to it. The first step follows each
 * stretch chunk by chunk, recording the stretches' address ranges and counting the free chunks.
 * The later steps hold the fast bins, the other bins and the stocks against those ranges, and the
 * number of binned chunks against that count, so the first step has to come first. The first
 * contradiction stores its message in the result and ends the walk. The lists and counters must
 * not change meanwhile, so the caller keeps the allocator and the stocks still.
 */
#include "foundation/memory/HeapChecker.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "foundation/memory/ChunkAllocator.h"
#include "foundation/memory/SharedStock.h"
#include "foundation/memory/ThreadCache.h"

namespace {

using Chunk = ChunkAllocator::Chunk;

// Address range of one walked stretch, with `end` exclusive.
struct Span {
    uintptr_t begin;
    uintptr_t end;
};

}  // namespace

// Stands outside the unnamed namespace because the header declares this class for Walk's
// signature; a class inside it would be a different type.
class HeapVerdict {
public:
    explicit HeapVerdict(HeapCheckResult* result) : result_(result) {}

    // Returns false in every case, so a check can report and leave Walk in one statement. Only the
    // first call writes the message, cut to fit the buffer. The format attribute counts the
    // implicit `this` as argument 1, hence 2 and 3.
    __attribute__((format(printf, 2, 3))) bool Fail(const char* format, ...) {
        if (result_->ok) {
            result_->ok = false;
            va_list args;
            va_start(args, format);
            std::vsnprintf(result_->message, sizeof(result_->message), format, args);
            va_end(args);
        }
        return false;
    }

private:
    HeapCheckResult* result_;
};

namespace {

const void* Address(const Chunk* p) { return static_cast<const void*>(p); }

}  // namespace

// After a fault, `cachedChunks` holds only the lists completed before it. An uninitialised
// allocator gives an ok result with a count of zero.
HeapCheckResult HeapChecker::Check(const ChunkAllocator& allocator, const ThreadCache* caches,
                                   const SharedStock* shared) {
    HeapCheckResult result;
    HeapVerdict verdict(&result);
    // The checker only reads; the chunk helpers just take mutable pointers.
    Walk(const_cast<ChunkAllocator&>(allocator), caches, shared, verdict, &result.cachedChunks);
    return result;
}

bool HeapChecker::Walk(ChunkAllocator& a, const ThreadCache* caches, const SharedStock* shared,
                       HeapVerdict& verdict, size_t* cached) {
    if (!a.IsInitialised()) return true;

    const size_t heapBytes = a.stats_.heapBytes;
    // Upper bound on the number of chunks, against endless loops through broken links.
    const size_t maxChunks = heapBytes / ChunkAllocator::kMinChunkSize + 2;
    // While the top still equals the unsorted bin's address there is no real top chunk to reach,
    // so the stretches are not walked.
    const bool grown = a.top_ != a.UnsortedChunks();

    // 1. Every stretch of heap memory, chunk by chunk, up to the top or a fence post.
    Span spans[ChunkAllocator::kMaxSegments] = {};
    size_t spanCount = 0;
    size_t freeChunks = 0;
    bool topSeen = false;
    // Without the walk there are no ranges and no free count: the range test then accepts every
    // chunk and the comparison with the bins is skipped.
    const bool walk = grown && !a.segmentsLost_;
    if (walk) {
        for (size_t s = 0; s < a.segmentCount_; ++s) {
            Chunk* p = a.segments_[s];
            uintptr_t begin = reinterpret_cast<uintptr_t>(p);
            // The memory handed out must be aligned, not the header. Chunk sizes are checked to be
            // multiples of the alignment, so an aligned first chunk keeps all that follow aligned.
            if ((reinterpret_cast<uintptr_t>(ChunkAllocator::ChunkToMem(p)) & ChunkAllocator::kAlignMask) != 0) {
                return verdict.Fail("stretch %zu starts misaligned at %p", s, Address(p));
            }
            // Nothing precedes the first chunk of a stretch, so its previous-in-use bit has to be
            // set.
            bool previousFree = false;
            size_t steps = 0;
            for (;;) {
                if (++steps > maxChunks) return verdict.Fail("stretch %zu does not end", s);
                // Equality is the fault here: the bit says "in use" while the flag says "free", so
                // the two must differ.
                if (ChunkAllocator::PrevInUse(p) == previousFree) {
                    return verdict.Fail("chunk %p: previous-in-use bit %d, but the previous chunk is %s",
                                        Address(p), ChunkAllocator::PrevInUse(p) ? 1 : 0,
                                        previousFree ? "free" : "in use");
                }
                size_t size = ChunkAllocator::SizeOf(p);
                // Tested before the general size rules, because the top may be smaller than the
                // minimum chunk size.
                if (p == a.top_) {
                    if ((size & ChunkAllocator::kAlignMask) != 0 || ChunkAllocator::IsMapped(p)) {
                        return verdict.Fail("top %p has a bad header %#zx", Address(p), p->size);
                    }
                    if (previousFree) return verdict.Fail("free chunk before the top %p", Address(p));
                    topSeen = true;
                    spans[spanCount++] = {begin, reinterpret_cast<uintptr_t>(p) + size};
                    break;
                }
                // A stretch that does not hold the top ends in two headers instead of a normal
                // chunk. With a kSizeSize of 8, the second lies at p + 8 and the range ends at p +
                // 24.
                if (size == ChunkAllocator::kSizeSize) {
                    Chunk* second = ChunkAllocator::ChunkAt(p, ChunkAllocator::kSizeSize);
                    if (second->size != ChunkAllocator::kFencePost) {
                        return verdict.Fail("fence post at %p stands alone", Address(p));
                    }
                    spans[spanCount++] = {begin, reinterpret_cast<uintptr_t>(p) + 3 * ChunkAllocator::kSizeSize};
                    break;
                }
                // Checked before the size is used to step on: a size of zero, for instance, would
                // never advance.
                if (size < ChunkAllocator::kMinChunkSize || (size & ChunkAllocator::kAlignMask) != 0 ||
                    ChunkAllocator::IsMapped(p)) {
                    return verdict.Fail("chunk %p has a bad header %#zx", Address(p), p->size);
                }
                Chunk* next = ChunkAllocator::ChunkAt(p, size);
                // A chunk's own header does not tell whether it is free; the following chunk's bit
                // does. Chunks in fast bins and stocks count as in use here.
                bool isFree = !ChunkAllocator::PrevInUse(next);
                if (isFree) {
                    ++freeChunks;
                    if (previousFree) return verdict.Fail("free chunks %p and its predecessor adjoin", Address(p));
                    // The size repeated in the next chunk is compared for free chunks only.
                    if (next->prevSize != size) {
                        return verdict.Fail("free chunk %p of %zu bytes has footer %zu", Address(p), size,
                                            next->prevSize);
                    }
                }
                previousFree = isFree;
                p = next;
            }
        }
        if (!topSeen) return verdict.Fail("the top %p lies in no stretch", Address(a.top_));
    }

    auto inHeap = [&](const Chunk* p, size_t size) {
        if (!walk) return true;
        uintptr_t at = reinterpret_cast<uintptr_t>(p);
        for (size_t i = 0; i < spanCount; ++i) {
            // The whole chunk must fit into one range: with a range of 0x1000 to 0x2000, a chunk
            // of 0x40 bytes at 0x1fe0 ends at 0x2020 and is refused.
            if (at >= spans[i].begin && at + size <= spans[i].end) return true;
        }
        return false;
    };

    // 2. Fast bins: in-use chunks of their bin's size.
    size_t fastChunks = 0;
    for (size_t i = 0; i < ChunkAllocator::kFastBinCount; ++i) {
        for (Chunk* p = a.fastBins_[i]; p != nullptr; p = p->fd) {
            if (++fastChunks > maxChunks) return verdict.Fail("fast bin %zu does not end", i);
            size_t size = ChunkAllocator::SizeOf(p);
            if (size < ChunkAllocator::kMinChunkSize || size > a.MaxFast() || ChunkAllocator::FastBinIndex(size) != i) {
                return verdict.Fail("fast bin %zu holds chunk %p of %zu bytes", i, Address(p), size);
            }
            if (!inHeap(p, size)) return verdict.Fail("fast chunk %p lies outside the heap", Address(p));
            if (!ChunkAllocator::InUse(p)) return verdict.Fail("fast chunk %p is marked free", Address(p));
        }
    }
    // Checked one way only: the flag may be set while the fast bins are empty.
    if (fastChunks > 0 && !a.HaveFastChunks()) return verdict.Fail("fast chunks present but not flagged");

    // 3. The unsorted, small and large bins: free chunks, doubly linked, in their place.
    size_t binned = 0;
    for (size_t b = 1; b < ChunkAllocator::kBinCount; ++b) {
        Chunk* bin = a.BinAt(b);
        // One bit per bin, 32 to a word: bin 70 is bit 6 of word 2. A set bit over an empty bin is
        // accepted.
        bool marked = (a.binMap_[b >> 5] & (1u << (b & 31))) != 0;
        // The largest value, so that the first chunk of a bin cannot be out of order.
        size_t previousSize = SIZE_MAX;
        size_t steps = 0;
        for (Chunk* p = bin->fd; p != bin; p = p->fd) {
            if (++steps > maxChunks) return verdict.Fail("bin %zu does not end", b);
            if (p->fd->bk != p || p->bk->fd != p) return verdict.Fail("bin %zu: broken links at %p", b, Address(p));
            size_t size = ChunkAllocator::SizeOf(p);
            if (size < ChunkAllocator::kMinChunkSize || (size & ChunkAllocator::kAlignMask) != 0 ||
                ChunkAllocator::IsMapped(p) || !ChunkAllocator::PrevInUse(p)) {
                return verdict.Fail("bin %zu: chunk %p has a bad header %#zx", b, Address(p), p->size);
            }
            if (!inHeap(p, size)) return verdict.Fail("bin %zu: chunk %p lies outside the heap", b, Address(p));
            Chunk* next = ChunkAllocator::ChunkAt(p, size);
            if (next == a.top_) return verdict.Fail("bin %zu: chunk %p borders the top", b, Address(p));
            if (ChunkAllocator::PrevInUse(next) || next->prevSize != size) {
                return verdict.Fail("bin %zu: chunk %p is not marked free", b, Address(p));
            }
            // Bin 1 takes chunks of any size in any order, so place, map and order are checked for
            // the others only.
            if (b != 1) {
                if (ChunkAllocator::BinIndex(size) != b) {
                    return verdict.Fail("bin %zu holds chunk %p of %zu bytes", b, Address(p), size);
                }
                if (!marked) return verdict.Fail("bin %zu is not in the bin map", b);
                // Large bins run from the largest chunk to the smallest; equal sizes may follow
                // each other.
                if (!ChunkAllocator::InSmallBinRange(size) && size > previousSize) {
                    return verdict.Fail("large bin %zu out of order at %p", b, Address(p));
                }
            }
            previousSize = size;
            ++binned;
        }
        // For a bin with chunks the loop has proved this at its last chunk; the test matters for
        // an empty one.
        if (bin->bk->fd != bin) return verdict.Fail("bin %zu: broken back link", b);
    }
    // Finds a free chunk that has dropped out of the bins, which following the lists alone cannot
    // show.
    if (walk && binned != freeChunks) {
        return verdict.Fail("%zu free chunks in the heap but %zu in the bins", freeChunks, binned);
    }

    // 4. The threads' stocks and the shared one: chunks of their list's size, in use as
    // far as the heap knows.
    auto checkList = [&](const Chunk* head, size_t c, size_t expected, size_t* bytes) {
        size_t count = 0;
        for (Chunk* p = const_cast<Chunk*>(head); p != nullptr; p = p->fd) {
            if (++count > maxChunks) return verdict.Fail("stock list %zu does not end", c);
            size_t size = ChunkAllocator::SizeOf(p);
            if (size != ThreadCache::ClassSize(c) || ChunkAllocator::IsMapped(p)) {
                return verdict.Fail("stock list %zu holds chunk %p of %zu bytes", c, Address(p), size);
            }
            if (!inHeap(p, size)) return verdict.Fail("stocked chunk %p lies outside the heap", Address(p));
            if (!ChunkAllocator::InUse(p)) return verdict.Fail("stocked chunk %p is marked free", Address(p));
            *bytes += size;
        }
        if (count != expected) return verdict.Fail("stock list %zu counts %zu, holds %zu", c, expected, count);
        *cached += count;
        return true;
    };
    for (const ThreadCache* cache = caches; cache != nullptr; cache = cache->next_) {
        size_t bytes = 0;
        for (size_t c = 0; c < ThreadCache::kClassCount; ++c) {
            if (!checkList(cache->heads_[c], c, cache->counts_[c], &bytes)) return false;
        }
        // The sum is of whole chunk sizes, headers included: three chunks of 48 bytes must be
        // counted as 144.
        if (bytes != cache->bytes_) return verdict.Fail("stock holds %zu bytes but counts %zu", bytes, cache->bytes_);
    }
    if (shared != nullptr) {
        size_t bytes = 0;
        for (size_t c = 0; c < ThreadCache::kClassCount; ++c) {
            for (size_t i = 0; i < shared->BatchCount(c); ++i) {
                const SharedStock::Batch& batch = shared->BatchAt(c, i);
                if (!checkList(batch.head, c, batch.count, &bytes)) return false;
            }
        }
        if (bytes != shared->Bytes()) return verdict.Fail("shared stock holds %zu bytes but counts %zu", bytes, shared->Bytes());
    }

    // 5. Statistics.
    const AllocatorStatistics& st = a.stats_;
    // The total has a maximum of its own, since heap and mapped bytes can peak at different times
    // and the two maxima may add up to more.
    if (st.mappedBlocks > st.maxMappedBlocks || st.mappedBytes > st.maxMappedBytes || st.heapBytes > st.maxHeapBytes ||
        st.heapBytes + st.mappedBytes > st.maxTotalBytes) {
        return verdict.Fail("statistics exceed their maxima");
    }
    if ((st.mappedBlocks == 0) != (st.mappedBytes == 0)) return verdict.Fail("mapped block statistics disagree");
    return true;
}
