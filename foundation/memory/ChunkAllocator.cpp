#include "foundation/memory/ChunkAllocator.h"

#include <cstdint>

#include "platform/memory/VirtualMemory.h"

namespace {

constexpr size_t kPage = platform::kPageSize;
constexpr size_t kPageMask = kPage - 1;
// Beyond this the heap growth arithmetic (and the platform's signed byte count) would wrap.
constexpr size_t kMaxHeapGrowth = static_cast<size_t>(PTRDIFF_MAX) / 2;

size_t HighestBit(size_t x) { return static_cast<size_t>(63 - __builtin_clzll(x)); }

}  // namespace

size_t ChunkAllocator::LargeBinIndex(size_t size) {
    size_t x = size >> 8;
    if (x >= 0x10000) return kBinCount - 1;
    size_t m = HighestBit(x);
    // Four bins per power of two.
    return kSmallBinCount + (m << 2) + ((size >> (m + 6)) & 3);
}

size_t ChunkAllocator::UsableSize(const void* mem) {
    const Chunk* p = MemToChunk(mem);
    // A mapped chunk has no successor whose first word it could borrow.
    return IsMapped(p) ? SizeOf(p) - 2 * kSizeSize : SizeOf(p) - kSizeSize;
}

void* ChunkAllocator::AllocateChunk(size_t bytes) {
    if (bytes >= kRequestLimit) return nullptr;
    return Allocate(RequestToSize(bytes));
}

void ChunkAllocator::InitAllocatorState() {
    for (size_t i = 1; i < kBinCount; ++i) {
        bins_[i].fd = &bins_[i];
        bins_[i].bk = &bins_[i];
    }
    contiguous_ = true;
    maxFast_ = kMaxFastSize;
    // The empty unsorted bin stands in as a top of size 0 until the heap first grows.
    top_ = UnsortedChunks();
}

void* ChunkAllocator::Allocate(size_t nb) {
    if (nb <= MaxFast()) {
        Chunk*& head = fastBins_[FastBinIndex(nb)];
        if (Chunk* victim = head) {
            head = victim->fd;
            return ChunkToMem(victim);
        }
    }

    // The very first call sets the state up (the fast bins stay off until then).
    if (!IsInitialised()) InitAllocatorState();

    size_t idx = 0;
    if (InSmallBinRange(nb)) {
        idx = SmallBinIndex(nb);
        Chunk* bin = BinAt(idx);
        Chunk* victim = bin->bk;
        if (victim != bin) {
            Chunk* bck = victim->bk;
            SetInUseAt(victim, nb);
            bin->bk = bck;
            bck->fd = bin;
            return ChunkToMem(victim);
        }
    } else {
        idx = LargeBinIndex(nb);
        if (HaveFastChunks()) ConsolidateFastBins();
    }

    // Nothing was ever freed: the bins are empty, only the top can serve.
    if (!HaveAnyChunks()) {
        if (void* mem = SplitTop(nb)) return mem;
        return GrowFromSystem(nb);
    }

    Chunk* unsorted = UnsortedChunks();
    Chunk* victim = nullptr;
    while ((victim = unsorted->bk) != unsorted) {
        Chunk* bck = victim->bk;
        size_t size = SizeOf(victim);

        // Runs of small requests carve up the last remainder, keeping them together.
        if (InSmallBinRange(nb) && bck == unsorted && victim == lastRemainder_ && size > nb + kMinChunkSize) {
            return SplitChunk(victim, size, nb, true);
        }

        unsorted->bk = bck;
        bck->fd = unsorted;
        if (size == nb) {
            SetInUseAt(victim, size);
            return ChunkToMem(victim);
        }
        PlaceInBin(victim, size);
    }

    // Best fit in the request's own large bin (kept sorted, smallest last).
    if (!InSmallBinRange(nb)) {
        Chunk* bin = BinAt(idx);
        for (victim = bin->bk; victim != bin; victim = victim->bk) {
            size_t size = SizeOf(victim);
            if (size >= nb) {
                Unlink(victim);
                return SplitChunk(victim, size, nb, false);
            }
        }
    }

    // The next larger non-empty bin: any chunk there fits, its smallest is taken.
    for (size_t i = idx + 1; i < kBinCount;) {
        size_t block = i >> 5;
        uint32_t map = binMap_[block] & (~0u << (i & 31));
        if (map == 0) {
            i = (block + 1) << 5;
            continue;
        }
        size_t found = (block << 5) + static_cast<size_t>(__builtin_ctz(map));
        if (found >= kBinCount) break;
        Chunk* bin = BinAt(found);
        victim = bin->bk;
        if (victim == bin) {
            binMap_[block] &= ~(1u << (found & 31));  // stale bit
            i = found + 1;
            continue;
        }
        size_t size = SizeOf(victim);
        Chunk* bck = victim->bk;
        bin->bk = bck;
        bck->fd = bin;
        return SplitChunk(victim, size, nb, InSmallBinRange(nb));
    }

    if (void* mem = SplitTop(nb)) return mem;
    return GrowFromSystem(nb);
}

void ChunkAllocator::PlaceInBin(Chunk* victim, size_t size) {
    size_t index = 0;
    Chunk* bck = nullptr;
    Chunk* fwd = nullptr;
    if (InSmallBinRange(size)) {
        index = SmallBinIndex(size);
        bck = BinAt(index);
        fwd = bck->fd;
    } else {
        index = LargeBinIndex(size);
        bck = BinAt(index);
        fwd = bck->fd;
        if (fwd != bck) {
            // Largest first along the forward links.
            if (size <= SizeOf(bck->bk)) {
                fwd = bck;
                bck = bck->bk;
            } else {
                while (size < SizeOf(fwd)) fwd = fwd->fd;
                bck = fwd->bk;
            }
        }
    }
    MarkBin(index);
    victim->bk = bck;
    victim->fd = fwd;
    fwd->bk = victim;
    bck->fd = victim;
}

void* ChunkAllocator::SplitChunk(Chunk* victim, size_t size, size_t nb, bool advertise) {
    size_t remainderSize = size - nb;
    if (remainderSize < kMinChunkSize) {
        SetInUseAt(victim, size);
        return ChunkToMem(victim);
    }
    // The unsorted bin is empty whenever a chunk is split, or holds only the chunk split.
    Chunk* unsorted = UnsortedChunks();
    Chunk* remainder = ChunkAt(victim, nb);
    unsorted->bk = remainder;
    unsorted->fd = remainder;
    remainder->bk = unsorted;
    remainder->fd = unsorted;
    if (advertise) lastRemainder_ = remainder;
    SetHead(victim, nb | kPrevInUse);
    SetHead(remainder, remainderSize | kPrevInUse);
    SetFoot(remainder, remainderSize);
    return ChunkToMem(victim);
}

void* ChunkAllocator::SplitTop(size_t nb) {
    Chunk* victim = top_;
    size_t size = SizeOf(victim);
    if (size < nb + kMinChunkSize) return nullptr;
    Chunk* remainder = ChunkAt(victim, nb);
    top_ = remainder;
    SetHead(victim, nb | kPrevInUse);
    SetHead(remainder, (size - nb) | kPrevInUse);
    return ChunkToMem(victim);
}

void* ChunkAllocator::MapChunk(size_t nb) {
    if (nb > SIZE_MAX - (kSizeSize + kAlignMask + kPageMask)) return nullptr;
    size_t size = (nb + kSizeSize + kAlignMask + kPageMask) & ~kPageMask;
    char* mm = system_.MapRegion(size);
    if (mm == nullptr) return nullptr;
    Chunk* p = reinterpret_cast<Chunk*>(mm);
    size_t frontMisalign = reinterpret_cast<uintptr_t>(ChunkToMem(p)) & kAlignMask;
    if (frontMisalign > 0) {
        size_t correction = kAlignment - frontMisalign;
        p = ChunkAt(p, correction);
        p->prevSize = correction;
        SetHead(p, (size - correction) | kIsMapped);
    } else {
        p->prevSize = 0;
        SetHead(p, size | kIsMapped);
    }
    ++stats_.mappedBlocks;
    stats_.mappedBytes += size;
    UpdateMaxima();
    return ChunkToMem(p);
}

void* ChunkAllocator::GrowFromSystem(size_t nb) {
    // Merged fast chunks may already hold the request.
    if (HaveFastChunks()) {
        ConsolidateFastBins();
        return Allocate(nb);
    }

    if (nb >= kMapThreshold && stats_.mappedBlocks < kMaxMappedBlocks) {
        if (void* mem = MapChunk(nb)) return mem;
    }

    Chunk* oldTop = top_;
    size_t oldSize = SizeOf(oldTop);
    char* oldEnd = reinterpret_cast<char*>(ChunkAt(oldTop, oldSize));
    char* brk = nullptr;     // start of the new memory, null when none came
    char* sndBrk = nullptr;  // its end when already known
    size_t size = 0;
    bool sizeFits = nb <= kMaxHeapGrowth;

    if (sizeFits) {
        size = nb + kTopPad + kMinChunkSize;
        if (contiguous_) size -= oldSize;  // the old top will be part of the new one
        size = (size + kPageMask) & ~kPageMask;
        char* end = nullptr;
        if (system_.ExtendHeap(static_cast<ptrdiff_t>(size), &end)) brk = end;
    }

    if (brk == nullptr && sizeFits) {
        // The heap cannot grow: a separate area, which cannot join the old top.
        if (contiguous_) size = (size + oldSize + kPageMask) & ~kPageMask;
        if (size < kHeapFallbackSize) size = kHeapFallbackSize;
        brk = system_.MapRegion(size);
        if (brk != nullptr) {
            sndBrk = brk + size;
            contiguous_ = false;
        }
    }

    if (brk != nullptr) {
        stats_.heapBytes += size;
        if (brk == oldEnd && sndBrk == nullptr) {
            SetHead(oldTop, (size + oldSize) | kPrevInUse);
        } else {
            size_t correction = 0;
            char* alignedBrk = brk;
            size_t frontMisalign = reinterpret_cast<uintptr_t>(ChunkToMem(reinterpret_cast<Chunk*>(brk))) & kAlignMask;
            if (frontMisalign > 0) {
                correction = kAlignment - frontMisalign;
                alignedBrk += correction;
            }
            if (contiguous_) {
                // The old top stays behind, so the new area must also cover its share of
                // the request; end on a page boundary.
                correction += oldSize;
                uintptr_t endMisalign = reinterpret_cast<uintptr_t>(brk + size + correction);
                correction += ((endMisalign + kPageMask) & ~kPageMask) - endMisalign;
                char* second = nullptr;
                if (system_.ExtendHeap(static_cast<ptrdiff_t>(correction), &second)) {
                    sndBrk = second;
                    if (sndBrk != brk + size) {
                        // The extra landed elsewhere: keep what the first call gave.
                        sndBrk = brk + size;
                        correction = 0;
                        contiguous_ = false;
                    }
                } else {
                    correction = 0;
                    sndBrk = brk + size;
                }
            } else {
                if (sndBrk == nullptr) sndBrk = brk + size;
                correction = 0;
            }

            top_ = reinterpret_cast<Chunk*>(alignedBrk);
            SetHead(top_, (static_cast<size_t>(sndBrk - alignedBrk) + correction) | kPrevInUse);
            stats_.heapBytes += correction;
            NoteSegment(top_);

            if (oldSize != 0) {
                // Close the old stretch with two fence posts so that nothing ever merges
                // across the gap, then free what is left of it.
                oldSize = (oldSize - 3 * kSizeSize) & ~kAlignMask;
                SetHead(oldTop, oldSize | kPrevInUse);
                ChunkAt(oldTop, oldSize)->size = kFencePost;
                ChunkAt(oldTop, oldSize + kSizeSize)->size = kFencePost;
                if (oldSize >= kMinChunkSize) FreeChunk(ChunkToMem(oldTop));
            }
        }
        UpdateMaxima();
    }

    return SplitTop(nb);
}

void ChunkAllocator::NoteSegment(Chunk* start) {
    if (segmentCount_ < kMaxSegments) {
        segments_[segmentCount_++] = start;
    } else {
        segmentsLost_ = true;
    }
}

void ChunkAllocator::UpdateMaxima() {
    if (stats_.mappedBlocks > stats_.maxMappedBlocks) stats_.maxMappedBlocks = stats_.mappedBlocks;
    if (stats_.mappedBytes > stats_.maxMappedBytes) stats_.maxMappedBytes = stats_.mappedBytes;
    if (stats_.heapBytes > stats_.maxHeapBytes) stats_.maxHeapBytes = stats_.heapBytes;
    if (stats_.heapBytes + stats_.mappedBytes > stats_.maxTotalBytes) {
        stats_.maxTotalBytes = stats_.heapBytes + stats_.mappedBytes;
    }
}

void ChunkAllocator::FreeChunk(void* mem) {
    if (mem == nullptr) return;
    Chunk* p = MemToChunk(mem);
    size_t size = SizeOf(p);

    // Small chunks wait in their fast bin unmerged; one bordering the top merges at once
    // so that the top can shrink.
    if (size <= MaxFast() && ChunkAt(p, size) != top_) {
        maxFast_ |= kFastChunksBit | kAnyChunksBit;
        Chunk*& head = fastBins_[FastBinIndex(size)];
        p->fd = head;
        head = p;
        return;
    }

    if (IsMapped(p)) {
        size_t offset = p->prevSize;
        --stats_.mappedBlocks;
        stats_.mappedBytes -= size + offset;
        system_.UnmapRegion(reinterpret_cast<char*>(p) - offset, size + offset);
        return;
    }

    maxFast_ |= kAnyChunksBit;
    size = MergeAndFile(p, size);

    if (size >= kConsolidationThreshold) {
        if (HaveFastChunks()) ConsolidateFastBins();
        if (SizeOf(top_) >= kTrimThreshold) TrimTop();
    }
}

// Merges a free chunk with its free neighbours and files the result at the front of the
// unsorted bin (one chance there before it is sorted), or into the top chunk when it
// borders it. Returns the merged size.
size_t ChunkAllocator::MergeAndFile(Chunk* p, size_t size) {
    Chunk* next = ChunkAt(p, size);
    size_t nextSize = SizeOf(next);

    if (!PrevInUse(p)) {
        size_t prevSize = p->prevSize;
        size += prevSize;
        p = ChunkBefore(p, prevSize);
        Unlink(p);
    }

    if (next != top_) {
        bool nextInUse = PrevInUse(ChunkAt(next, nextSize));
        SetHead(next, nextSize);  // clears its previous-in-use bit
        if (!nextInUse) {
            Unlink(next);
            size += nextSize;
        }
        Chunk* bck = UnsortedChunks();
        Chunk* fwd = bck->fd;
        p->bk = bck;
        p->fd = fwd;
        bck->fd = p;
        fwd->bk = p;
        SetHead(p, size | kPrevInUse);
        SetFoot(p, size);
    } else {
        size += nextSize;
        SetHead(p, size | kPrevInUse);
        top_ = p;
    }
    return size;
}

void ChunkAllocator::ConsolidateFastBins() {
    maxFast_ &= ~kFastChunksBit;
    for (size_t i = 0; i < kFastBinCount; ++i) {
        Chunk* p = fastBins_[i];
        fastBins_[i] = nullptr;
        while (p != nullptr) {
            Chunk* nextp = p->fd;
            size_t size = p->size & ~kPrevInUse;
            MergeAndFile(p, size);
            p = nextp;
        }
    }
}

void ChunkAllocator::TrimTop() {
    size_t topSize = SizeOf(top_);
    if (topSize <= kTopPad + kMinChunkSize) return;
    // Keep at least a minimal chunk and the partial page it lies in.
    size_t pages = (topSize - kTopPad - kMinChunkSize + kPageMask) / kPage;
    if (pages <= 1) return;
    size_t extra = (pages - 1) * kPage;

    // Only the heap's end can be given back; the top may live in a separate area.
    char* currentEnd = system_.CurrentEnd();
    if (currentEnd != reinterpret_cast<char*>(ChunkAt(top_, topSize))) return;

    // A shrink that fails part way may still have given back whole regions: the heap's
    // end afterwards tells what was released.
    char* ignored = nullptr;
    system_.ExtendHeap(-static_cast<ptrdiff_t>(extra), &ignored);
    char* newEnd = system_.CurrentEnd();
    if (newEnd == nullptr || newEnd > currentEnd) return;
    size_t released = static_cast<size_t>(currentEnd - newEnd);
    if (released == 0 || released > topSize - kMinChunkSize) return;
    stats_.heapBytes -= released;
    SetHead(top_, (topSize - released) | kPrevInUse);
}
