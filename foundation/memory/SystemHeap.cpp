/*
 * Builds one heap out of a chain of reserved address ranges and maps large blocks apart from it.
 * ExtendHeap hands a signed move to Grow or Shrink, which work on the newest region. In a region
 * allocated <= committed <= reserved holds, so growth uses committed bytes first, then commits
 * more, then reserves another region. The chain starts with an empty entry without reservation,
 * which Grow creates and Shrink stops at. Failed steps are queued with their platform error until
 * TakeFailures collects them.
 */
#include "foundation/memory/SystemHeap.h"

#include "platform/memory/VirtualMemory.h"

namespace {

constexpr size_t kRegionUnitExtra = 0x200000;   // 2 MB beyond the allocation granularity
constexpr size_t kHeapReserveExtra = 0x3200000;  // 50 MB beyond the reservation unit

// Where each failing step reports itself; users and support quote these numbers.
constexpr int kLineFirstRegionEntry = 4864;
constexpr int kLineCommitRegionRest = 4910;
constexpr int kLineRegionRestElsewhere = 4917;
constexpr int kLineNoReservation = 5011;
constexpr int kLineNewRegionEntry = 5055;
constexpr int kLineCommitPages = 5083;
constexpr int kLinePagesElsewhere = 5090;
constexpr int kLineReleaseRegion = 5125;
constexpr int kLineRemoveRegionEntry = 5137;
constexpr int kLineDecommitPages = 5165;
constexpr int kLineReserveLargeBlock = 5234;
constexpr int kLineCommitLargeBlock = 5251;
constexpr int kLineReleaseLargeBlock = 5292;

constexpr size_t kPage = platform::kPageSize;

// The mask needs a power-of-two page size. With 4096-byte pages, 5000 becomes 8192 and 4096 stays.
size_t RoundUpToPage(size_t size) { return (size + kPage - 1) & ~(kPage - 1); }

void* AsPointer(uintptr_t address) { return reinterpret_cast<void*>(address); }

// An entry stores no base, so it is derived from the reservation's end; the empty first entry
// gives 0.
uintptr_t RegionBase(const HeapRegion* r) { return r->topReserved - r->reserveSize; }

}  // namespace

size_t SystemHeap::RegionUnit() { return platform::kAllocationGranularity + kRegionUnitExtra; }

bool SystemHeap::ExtendHeap(ptrdiff_t delta, char** oldEnd) {
    if (delta > 0) return Grow(static_cast<size_t>(delta), oldEnd);
    // Negating the lowest ptrdiff_t would overflow, so one is added before the negation and again
    // after it: -5 becomes 4, then 5.
    if (delta < 0) return Shrink(static_cast<size_t>(-(delta + 1)) + 1, oldEnd);
    *oldEnd = CurrentEnd();
    return true;
}

char* SystemHeap::CurrentEnd() const {
    return last_ == nullptr ? nullptr : reinterpret_cast<char*>(last_->topAllocated);
}

bool SystemHeap::Grow(size_t size, char** oldEnd) {
    // The empty entry spares the code below a null check: it has no room, so the first growth
    // always goes on to reserve a real region.
    if (last_ == nullptr && !AppendRegion(0, 0)) {
        RecordFailure(kLineFirstRegionEntry);
        return false;
    }
    if (heapReserveSize_ == 0) heapReserveSize_ = RegionUnit() + kHeapReserveExtra;

    HeapRegion* old = last_;
    HeapRegion* r = old;     // the region that takes the growth
    size_t need = size;      // bytes to allocate in it
    bool continues = false;  // r follows `old` directly and the heap runs on through both
    // Compares with the room up to the end of the reservation, committed or not.
    if (size > old->topReserved - old->topAllocated) {
        // The current region is too small: use up its reservation, then go on in a new one.
        size_t remaining = old->topReserved - old->topCommitted;
        if (remaining > 0) {
            // The rest must be committed before it can be handed out together with a following
            // region. A refusal comes back as 0 and so records both failures below.
            uintptr_t at = CommitRange(old->topCommitted, remaining);
            if (at == 0) RecordFailure(kLineCommitRegionRest);
            if (at != old->topCommitted) {
                RecordFailure(kLineRegionRestElsewhere);
                return false;
            }
            old->topCommitted += remaining;
            committedBytes_ += remaining;
        }
        if (!ReserveNextRegion(size)) return false;
        r = last_;
        // The platform may have placed the region elsewhere, so adjacency is checked. The empty
        // first entry never counts as a predecessor.
        if (old->topReserved == RegionBase(r) && old->reserveSize != 0) {
            continues = true;
            // The old region's rest covers part of the request: for 100 pages with 30 left there,
            // only 70 come from the new region. Without adjacency the new region carries all 100
            // and the heap end jumps to its base.
            need = size - (old->topCommitted - old->topAllocated);
        }
    }
    if (need > r->topCommitted - r->topAllocated) {
        // Commits only what is lacking: with 4096-byte pages, a need of 5000 and 1000 committed
        // bytes free, 4000 are short and one page is committed.
        size_t commitSize = RoundUpToPage(r->topAllocated + need - r->topCommitted);
        uintptr_t at = CommitRange(r->topCommitted, commitSize);
        if (at == 0) RecordFailure(kLineCommitPages);
        if (at != r->topCommitted) {
            RecordFailure(kLinePagesElsewhere);
            return false;
        }
        r->topCommitted += commitSize;
        committedBytes_ += commitSize;
    }
    // The old region's rest counts as allocated only once the whole growth succeeded.
    if (continues) {
        *oldEnd = reinterpret_cast<char*>(old->topAllocated);
        old->topAllocated = old->topCommitted;
    } else {
        *oldEnd = reinterpret_cast<char*>(r->topAllocated);
    }
    r->topAllocated += need;
    return true;
}

bool SystemHeap::ReserveNextRegion(size_t allocateSize) {
    // A new region must hold the whole request in case it does not follow the old one.
    // After each refusal try a page less; a size that works is kept for later regions.
    size_t unitSize = heapReserveSize_;
    // Asking for the address right behind the last region lets the heap continue without a gap.
    uintptr_t preferred = last_->topReserved;
    for (;;) {
        // Rounds up by division and remainder, since adding unitSize - 1 first could overflow. A
        // request of 2.5 units takes 3; the check below keeps the product from overflowing too.
        size_t units = allocateSize / unitSize + (allocateSize % unitSize != 0 ? 1 : 0);
        if (units <= SIZE_MAX / unitSize) {
            size_t reserveSize = units * unitSize;
            uintptr_t base = reinterpret_cast<uintptr_t>(platform::VirtualReserve(reserveSize, AsPointer(preferred)));
            if (base != 0) {
                heapReserveSize_ = unitSize;
                if (!AppendRegion(base, reserveSize)) {
                    RecordFailure(kLineNewRegionEntry);
                    // No entry records this range, so it has to be released here or it would stay
                    // reserved for good.
                    platform::VirtualRelease(AsPointer(base));
                    return false;
                }
                return true;
            }
        }
        unitSize -= kPage;
        if (unitSize < kPage) {
            // Nothing fits this request; later, smaller requests still get the full size.
            RecordFailure(kLineNoReservation);
            return false;
        }
    }
}

bool SystemHeap::Shrink(size_t size, char** oldEnd) {
    if (last_ == nullptr) return false;
    *oldEnd = reinterpret_cast<char*>(last_->topAllocated);
    size_t deallocateSize = size;
    // Drops whole regions while the shrink reaches below their base. The comparison is strict, so
    // a region emptied exactly stays reserved as the current one.
    while (last_->reserveSize != 0 && deallocateSize > last_->topAllocated - RegionBase(last_)) {
        HeapRegion* r = last_;
        uintptr_t base = RegionBase(r);
        if (!platform::VirtualRelease(AsPointer(base))) {
            RecordFailure(kLineReleaseRegion);
            return false;
        }
        committedBytes_ -= r->topCommitted - base;
        deallocateSize -= r->topAllocated - base;
        if (!RemoveRegion()) {
            RecordFailure(kLineRemoveRegionEntry);
            return false;
        }
    }
    HeapRegion* r = last_;
    // For a real region the loop has already ruled this out; it holds when the loop stopped at the
    // empty first entry with bytes still to give back.
    if (deallocateSize > r->topAllocated - RegionBase(r)) return false;  // below the heap
    uintptr_t newTop = r->topAllocated - deallocateSize;
    size_t toDecommit = r->topCommitted - newTop;
    if (toDecommit >= kPage) {
        // Only whole pages above the new top go back. With 4096-byte pages, a new top of 0x5100
        // and 0x8000 committed, 0x2F00 is cut to 0x2000 and the committed end becomes 0x6000, so
        // the page still partly in use stays.
        size_t decommitSize = toDecommit & ~(kPage - 1);
        uintptr_t at = r->topCommitted - decommitSize;
        if (!platform::VirtualDecommit(AsPointer(at), decommitSize)) {
            RecordFailure(kLineDecommitPages);
            return false;
        }
        committedBytes_ -= decommitSize;
        r->topCommitted = at;
    }
    // Moved last, so that a refused decommit leaves this region's bounds as they were.
    r->topAllocated = newTop;
    return true;
}

char* SystemHeap::MapRegion(size_t size) {
    size_t unit = RegionUnit();
    uintptr_t base = 0;
    if (size <= SIZE_MAX - unit) {
        // Reserves whole units, though only `size` bytes get committed below. When that is refused
        // or would overflow, the exact size is tried, and the first refusal stays recorded even if
        // this succeeds.
        size_t reserveSize = (size + unit - 1) / unit * unit;
        base = reinterpret_cast<uintptr_t>(platform::VirtualReserve(reserveSize));
    }
    if (base == 0) {
        RecordFailure(kLineReserveLargeBlock);
        base = reinterpret_cast<uintptr_t>(platform::VirtualReserve(size));
        if (base == 0) {
            RecordFailure(kLineCommitLargeBlock);
            return nullptr;
        }
    }
    if (CommitRange(base, size) != base) {
        RecordFailure(kLineCommitLargeBlock);
        platform::VirtualRelease(AsPointer(base));
        return nullptr;
    }
    committedBytes_ += size;
    return reinterpret_cast<char*>(base);
}

// The block is in no list, so the caller must pass the base and size of its MapRegion call; the
// size is taken off the committed count as given.
bool SystemHeap::UnmapRegion(char* base, size_t size) {
    if (!platform::VirtualRelease(base)) {
        RecordFailure(kLineReleaseLargeBlock);
        return false;
    }
    committedBytes_ -= size;
    return true;
}

// Yields `address` or 0, never another place. The page-by-page retry is for whole pages only, and
// a single page is not retried.
uintptr_t SystemHeap::CommitRange(uintptr_t address, size_t size) {
    if (platform::VirtualCommit(AsPointer(address), size)) return address;
    // Low memory may refuse a large commit as a whole but still grant it page by page.
    if (size > kPage && size % kPage == 0) {
        for (size_t offset = 0; offset < size; offset += kPage) {
            if (!platform::VirtualCommit(AsPointer(address + offset), kPage)) return 0;
        }
        return address;
    }
    return 0;
}

bool SystemHeap::AppendRegion(uintptr_t base, size_t reserveSize) {
    // Entries come from the platform's process heap, not from the heap they describe.
    auto* entry = static_cast<HeapRegion*>(platform::ProcessHeapAlloc(sizeof(HeapRegion)));
    if (entry == nullptr) return false;
    *entry = HeapRegion{base, base, base + reserveSize, reserveSize, last_};
    last_ = entry;
    return true;
}

bool SystemHeap::RemoveRegion() {
    // Read before the entry is freed; `last_` moves only if freeing worked.
    HeapRegion* previous = last_->previous;
    if (!platform::ProcessHeapFree(last_)) return false;
    last_ = previous;
    return true;
}

// Reads the platform's last error, so it must run before any cleanup call that could replace it.
// Once the buffer is full the earliest failures are kept and later ones dropped.
void SystemHeap::RecordFailure(int line) {
    if (pendingCount_ < kMaxPendingFailures) {
        pending_[pendingCount_++] = Failure{line, platform::VirtualLastError()};
    }
}

size_t SystemHeap::TakeFailures(Failure* out, size_t capacity) {
    size_t n = pendingCount_ < capacity ? pendingCount_ : capacity;
    for (size_t i = 0; i < n; ++i) out[i] = pending_[i];
    // Clears all of them, including those beyond `capacity`: with 5 pending and room for 3, the
    // last 2 are dropped.
    pendingCount_ = 0;
    return n;
}

void SystemHeap::ReleaseAll() {
    while (last_ != nullptr) {
        HeapRegion* previous = last_->previous;
        // The empty first entry has no range to release. Blocks from MapRegion are not in this
        // list and are not released here.
        if (last_->reserveSize != 0) platform::VirtualRelease(AsPointer(RegionBase(last_)));
        platform::ProcessHeapFree(last_);
        last_ = previous;
    }
    committedBytes_ = 0;
}
