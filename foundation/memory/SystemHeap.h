#pragma once
// The memory manager's platform layer: builds the heap from reserved and committed
// virtual memory and maps large blocks on their own. It keeps no lock; the memory
// manager calls it under its own.
#include <cstddef>
#include <cstdint>

// One entry of the region list; the newest entry is the heap's current region.
struct HeapRegion {
    uintptr_t topAllocated;
    uintptr_t topCommitted;
    uintptr_t topReserved;
    size_t reserveSize;
    HeapRegion* previous;
};

class SystemHeap {
public:
    // A failed platform step, to be shown to the user once the memory manager's lock is
    // released (showing a box allocates).
    struct Failure {
        int line;
        uint32_t error;
    };
    static constexpr size_t kMaxPendingFailures = 16;

    // Moves the heap end: grows by `delta` bytes (> 0), gives back (< 0), or only asks
    // (0). On success `*oldEnd` is the heap end before the move.
    bool ExtendHeap(ptrdiff_t delta, char** oldEnd);
    // The heap end now; null before the first growth.
    char* CurrentEnd() const;

    // A block of `size` bytes (whole pages) with its own reservation; null on failure.
    char* MapRegion(size_t size);
    bool UnmapRegion(char* base, size_t size);

    size_t CommittedBytes() const { return committedBytes_; }
    size_t HeapReservationSize() const { return heapReserveSize_; }
    const HeapRegion* CurrentRegion() const { return last_; }

    bool HasFailures() const { return pendingCount_ != 0; }
    size_t FailureCount() const { return pendingCount_; }
    // Forgets the failures recorded after the first `count`.
    void ForgetFailuresFrom(size_t count) {
        if (count < pendingCount_) pendingCount_ = count;
    }
    // Copies out and forgets the failures recorded since the last call.
    size_t TakeFailures(Failure* out, size_t capacity);

    // Gives every region back to the system (for a heap that is no longer used).
    void ReleaseAll();

    // Reservation unit: allocation granularity plus 2 MB.
    static size_t RegionUnit();

private:
    bool Grow(size_t size, char** oldEnd);
    bool Shrink(size_t size, char** newEnd);
    bool ReserveNextRegion(size_t allocateSize);
    bool AppendRegion(uintptr_t base, size_t reserveSize);
    bool RemoveRegion();
    // Commits [address, address + size) and answers where the platform committed it.
    uintptr_t CommitRange(uintptr_t address, size_t size);
    void RecordFailure(int line);

    HeapRegion* last_ = nullptr;
    size_t heapReserveSize_ = 0;
    size_t committedBytes_ = 0;
    Failure pending_[kMaxPendingFailures] = {};
    size_t pendingCount_ = 0;
};
