/*
 * Hands out page-granular address space through mmap and records live reservations, so that
 * commit, decommit and release can refuse addresses outside them. VirtualReserve obtains an
 * inaccessible range, either at the preferred address, from the released ranges or by a new
 * mapping, and enters it in the reservation table. VirtualCommit and VirtualDecommit look their
 * pages up there before changing protection; VirtualRelease removes the entry and parks the range
 * for reuse or unmaps it. One mutex guards the table, the parked ranges, the placement guess and
 * the failure countdowns, while the last error is kept per thread.
 */
#include "platform/memory/VirtualMemory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace platform {
namespace {

// The device's user address space ends here on the host: 47 bits.
constexpr uint64_t kHostVirtualSize = uint64_t{1} << 47;

struct Reservation {
    uintptr_t base;
    size_t size;
};

// Reservations sorted by base, so that commits can be checked against the one range they
// fall into. Its storage is mapped here directly, never taken from the program heap.
class ReservationTable {
public:
    // Shifts the tail up one slot to keep the array sorted. Duplicates are not checked:
    // VirtualReserve passes a range it has just mapped or taken back, which cannot overlap a live
    // one. False means the table could not grow and is unchanged.
    bool Add(uintptr_t base, size_t size) {
        if (count_ == capacity_ && !Grow()) return false;
        size_t at = LowerBound(base);
        std::memmove(items_ + at + 1, items_ + at, (count_ - at) * sizeof(Reservation));
        items_[at] = {base, size};
        ++count_;
        return true;
    }

    // The size of the reservation starting exactly at `base`, removed; 0 when none.
    size_t Remove(uintptr_t base) {
        size_t at = LowerBound(base);
        if (at == count_ || items_[at].base != base) return 0;
        size_t size = items_[at].size;
        std::memmove(items_ + at, items_ + at + 1, (count_ - at - 1) * sizeof(Reservation));
        --count_;
        return size;
    }

    // True when [begin, end) lies inside one reservation.
    bool Covers(uintptr_t begin, uintptr_t end) const {
        // Searching for begin + 1 lets a reservation starting exactly at begin qualify: the item
        // before the result is the last with base <= begin. With bases 0x10000 and 0x30000, begin
        // 0x30000 gives index 2, so the second is checked. A range running across two adjacent
        // reservations is refused.
        size_t at = LowerBound(begin + 1);  // first reservation starting after begin
        if (at == 0) return false;
        const Reservation& r = items_[at - 1];
        return begin >= r.base && end <= r.base + r.size;
    }

private:
    // Binary search for the first item whose base is not below the given one, or count_ when there
    // is none. Add inserts there and Remove tests that slot for an exact match.
    size_t LowerBound(uintptr_t base) const {
        size_t lo = 0;
        size_t hi = count_;
        while (lo < hi) {
            size_t mid = (lo + hi) / 2;
            if (items_[mid].base < base) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        return lo;
    }

    bool Grow() {
        // The first block is one page, 256 items of 16 bytes, and later ones double. The old block
        // is unmapped only after the copy, so a failed mmap leaves the table usable.
        size_t capacity = capacity_ == 0 ? kPageSize / sizeof(Reservation) : capacity_ * 2;
        void* fresh = ::mmap(nullptr, capacity * sizeof(Reservation), PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (fresh == MAP_FAILED) return false;
        if (items_ != nullptr) {
            std::memcpy(fresh, items_, count_ * sizeof(Reservation));
            ::munmap(items_, capacity_ * sizeof(Reservation));
        }
        items_ = static_cast<Reservation*>(fresh);
        capacity_ = capacity;
        return true;
    }

    Reservation* items_ = nullptr;
    size_t count_ = 0;
    size_t capacity_ = 0;
};

// One scripted failure run: the call that brings `countdown` to zero fails, and so do the
// following ones while `failures` lasts.
struct Injection {
    int countdown = 0;
    int failures = 0;

    // A zero or negative nth or count disarms the run, because Fire ignores a countdown of zero.
    void Arm(int nth, int count) {
        countdown = (nth > 0 && count > 0) ? nth : 0;
        failures = count;
    }

    // Resetting the countdown to 1 makes the very next call fail too. After Arm(2, 3) the first
    // call passes, calls two, three and four fail, and the fifth passes again.
    bool Fire() {
        if (countdown <= 0 || --countdown > 0) return false;
        if (--failures > 0) countdown = 1;
        return true;
    }
};

thread_local uint32_t t_virtualMemoryLastError = 0;

// Returns false so that bool functions can record the code and fail in one statement. Successful
// calls do not reset the code, so it means something only after a failure.
bool VirtualMemoryFail(uint32_t code) {
    t_virtualMemoryLastError = code;
    return false;
}

bool IsPageAligned(uintptr_t value) { return value % kPageSize == 0; }

// Whole pages covering [address, address + size), or false when the range wraps.
bool PageRange(void* address, size_t size, uintptr_t* begin, uintptr_t* end) {
    uintptr_t start = reinterpret_cast<uintptr_t>(address);
    // The first comparison keeps start + size from wrapping; the second leaves room for rounding
    // the end up to a page.
    if (size == 0 || start > UINTPTR_MAX - size || start + size > UINTPTR_MAX - kPageSize) return false;
    *begin = start - start % kPageSize;
    // The outer remainder keeps an end already on a page boundary where it is. Address 0x1001 with
    // size 0x1000 gives the pages [0x1000, 0x3000), two pages for one page of bytes.
    uintptr_t last = start + size;
    *end = last + (kPageSize - last % kPageSize) % kPageSize;
    return true;
}

// Maps exactly at the given address or returns null; it does not displace a mapping already there,
// as plain MAP_FIXED would.
void* MapAt(void* preferred, size_t size) {
    void* p = ::mmap(preferred, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    if (p != preferred) {  // kernels without MAP_FIXED_NOREPLACE take it as a hint
        ::munmap(p, size);
        return nullptr;
    }
    return p;
}

uintptr_t AlignDown(uintptr_t value) { return value & ~(uintptr_t{kAllocationGranularity} - 1); }

// Where the next aligned reservation is tried first: just below the last one, as the host
// places mappings top-down. When the guess is taken, over-map by one granularity step and
// trim both ends.
uintptr_t g_nextGuess = 0;

// The caller holds g_state.mutex, which also protects g_nextGuess. The guess costs one system call
// when the space is free; otherwise the slower path below finds a place and sets a new guess from
// it.
void* MapAligned(size_t size) {
    if (g_nextGuess > size) {
        if (void* p = MapAt(reinterpret_cast<void*>(AlignDown(g_nextGuess - size)), size)) {
            g_nextGuess = reinterpret_cast<uintptr_t>(p);
            return p;
        }
    }
    // One extra granularity step guarantees an aligned base inside the span. For size 0x3000 and
    // raw 0x12345000, base becomes 0x12350000; 0xB000 bytes are cut in front and 0x5000 behind.
    size_t span = size + kAllocationGranularity;
    void* p = ::mmap(nullptr, span, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    uintptr_t raw = reinterpret_cast<uintptr_t>(p);
    uintptr_t base = (raw + kAllocationGranularity - 1) & ~(uintptr_t{kAllocationGranularity} - 1);
    if (base > raw) ::munmap(p, base - raw);
    uintptr_t tail = base + size;
    if (raw + span > tail) ::munmap(reinterpret_cast<void*>(tail), raw + span - tail);
    g_nextGuess = base;
    return reinterpret_cast<void*>(base);
}

// Released reservations kept with their address range but without pages, so that the next
// reservation of the same size (large blocks come and go) costs no system call.
class ReleasedRanges {
public:
    static constexpr size_t kMaxRanges = 16;
    static constexpr size_t kMaxRangeSize = 32 * 1024 * 1024;
    // Must be at least kMaxRangeSize, or the dropping loop in Keep could empty the list and still
    // find no room. With 48 MB kept, a new 24 MB range drops old ones until at most 40 MB remain.
    static constexpr size_t kMaxTotal = 64 * 1024 * 1024;

    // Keeps the range (its pages given back and access removed); false when it is not
    // kept and must be unmapped.
    bool Keep(uintptr_t base, size_t size) {
        if (size > kMaxRangeSize) return false;
        // One call drops the pages and the access; the range stays ours.
        if (::mmap(reinterpret_cast<void*>(base), size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) ==
            MAP_FAILED) {
            return false;
        }
        while (count_ == kMaxRanges || total_ + size > kMaxTotal) DropOldest();
        ranges_[count_++] = {base, size};
        total_ += size;
        return true;
    }

    // A kept range of exactly `size` bytes, newest first; 0 when none.
    uintptr_t Take(size_t size) {
        // New ranges are appended, so walking from the end finds the newest. Only an exact size
        // will do, as the caller records the requested size for the whole range.
        for (size_t i = count_; i-- > 0;) {
            if (ranges_[i].size != size) continue;
            uintptr_t base = ranges_[i].base;
            Remove(i);
            return base;
        }
        return 0;
    }

    // Gives back every kept range that overlaps [begin, end), for a reservation wanted there.
    void Evict(uintptr_t begin, uintptr_t end) {
        // Going backwards lets Remove close the gap safely: the items it shifts down have already
        // been looked at.
        for (size_t i = count_; i-- > 0;) {
            if (ranges_[i].base < end && begin < ranges_[i].base + ranges_[i].size) {
                ::munmap(reinterpret_cast<void*>(ranges_[i].base), ranges_[i].size);
                Remove(i);
            }
        }
    }

private:
    void Remove(size_t i) {
        total_ -= ranges_[i].size;
        std::memmove(ranges_ + i, ranges_ + i + 1, (count_ - i - 1) * sizeof(Reservation));
        --count_;
    }
    void DropOldest() {
        ::munmap(reinterpret_cast<void*>(ranges_[0].base), ranges_[0].size);
        Remove(0);
    }

    Reservation ranges_[kMaxRanges] = {};
    size_t count_ = 0;
    size_t total_ = 0;
};

struct VirtualState {
    std::mutex mutex;
    ReservationTable reservations;
    ReleasedRanges released;
    Injection commit;
    Injection reserve;
    Injection decommit;
    Injection release;
    Injection processHeap;
};

// Constant initialization makes the state usable from constructors of other static objects,
// whatever their order.
constinit VirtualState g_state;

// The first number in statm is the total program size in pages, and strtoull stops at the space
// after it. Reading one byte less than the buffer keeps the text terminated. Any failure gives 0,
// which the caller then counts as nothing in use.
uint64_t ReadVirtualInUse() {
    int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    char text[128] = {};
    ssize_t n = ::read(fd, text, sizeof(text) - 1);
    ::close(fd);
    if (n <= 0) return 0;
    return std::strtoull(text, nullptr, 10) * static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
}

}  // namespace

void* VirtualReserve(size_t size, void* preferred) {
    if (size == 0) {
        VirtualMemoryFail(kErrorInvalidParameter);
        return nullptr;
    }
    // Leaves headroom for both the page rounding below and the extra granularity step in
    // MapAligned, so neither sum can overflow.
    if (size > SIZE_MAX - 2 * kAllocationGranularity) {
        VirtualMemoryFail(kErrorNotEnoughMemory);
        return nullptr;
    }
    // Rounds up to whole pages, 5000 bytes becoming 8192. The rounded size is what the table
    // stores and what a released range is matched by.
    size = (size + kPageSize - 1) & ~(kPageSize - 1);
    std::lock_guard<std::mutex> lock(g_state.mutex);
    if (g_state.reserve.Fire()) {
        VirtualMemoryFail(kErrorNotEnoughMemory);
        return nullptr;
    }
    void* base = nullptr;
    if (preferred != nullptr && reinterpret_cast<uintptr_t>(preferred) % kAllocationGranularity == 0) {
        uintptr_t at = reinterpret_cast<uintptr_t>(preferred);
        // A parked range is still mapped and would make MapAt fail, so overlapping ones are
        // unmapped first.
        g_state.released.Evict(at, at + size);
        base = MapAt(preferred, size);
        if (base != nullptr) g_nextGuess = at;
    }
    // Parked ranges serve only calls without a preferred address. They were remapped when
    // released, so their pages have no access and read as zero once committed, like new ones.
    if (base == nullptr && preferred == nullptr) base = reinterpret_cast<void*>(g_state.released.Take(size));
    if (base == nullptr) base = MapAligned(size);
    if (base == nullptr) {
        VirtualMemoryFail(kErrorNotEnoughMemory);
        return nullptr;
    }
    // Without a table entry the range could be neither committed nor released, so it is unmapped
    // again.
    if (!g_state.reservations.Add(reinterpret_cast<uintptr_t>(base), size)) {
        ::munmap(base, size);
        VirtualMemoryFail(kErrorNotEnoughMemory);
        return nullptr;
    }
    return base;
}

// Committing pages that are already committed succeeds and keeps their contents, since only the
// protection is set. Bad ranges are turned away before the injected countdown is touched.
bool VirtualCommit(void* address, size_t size) {
    uintptr_t begin = 0;
    uintptr_t end = 0;
    if (!PageRange(address, size, &begin, &end)) return VirtualMemoryFail(kErrorInvalidParameter);
    std::lock_guard<std::mutex> lock(g_state.mutex);
    if (!g_state.reservations.Covers(begin, end)) return VirtualMemoryFail(kErrorInvalidAddress);
    if (g_state.commit.Fire()) return VirtualMemoryFail(kErrorNotEnoughMemory);
    if (::mprotect(reinterpret_cast<void*>(begin), end - begin, PROT_READ | PROT_WRITE) != 0) {
        return VirtualMemoryFail(kErrorNotEnoughMemory);
    }
    return true;
}

bool VirtualDecommit(void* address, size_t size) {
    uintptr_t begin = 0;
    uintptr_t end = 0;
    if (!PageRange(address, size, &begin, &end)) return VirtualMemoryFail(kErrorInvalidParameter);
    std::lock_guard<std::mutex> lock(g_state.mutex);
    if (!g_state.reservations.Covers(begin, end)) return VirtualMemoryFail(kErrorInvalidAddress);
    if (g_state.decommit.Fire()) return VirtualMemoryFail(kErrorNotEnoughMemory);
    void* p = reinterpret_cast<void*>(begin);
    // For private anonymous memory MADV_DONTNEED discards the pages, so a later commit reads
    // zeros; PROT_NONE then makes any access fault until that commit.
    if (::madvise(p, end - begin, MADV_DONTNEED) != 0 || ::mprotect(p, end - begin, PROT_NONE) != 0) {
        return VirtualMemoryFail(kErrorInvalidAddress);
    }
    return true;
}

bool VirtualRelease(void* address) {
    uintptr_t base = reinterpret_cast<uintptr_t>(address);
    if (base == 0 || !IsPageAligned(base)) return VirtualMemoryFail(kErrorInvalidParameter);
    std::lock_guard<std::mutex> lock(g_state.mutex);
    // Fires before the table is changed, so after an injected failure the reservation is intact
    // and can be released again.
    if (g_state.release.Fire()) return VirtualMemoryFail(kErrorNotEnoughMemory);
    size_t size = g_state.reservations.Remove(base);
    if (size == 0) return VirtualMemoryFail(kErrorInvalidAddress);
    // The entry is already gone from the table, so commits in a parked range are refused until
    // VirtualReserve hands it out again.
    if (!g_state.released.Keep(base, size)) ::munmap(address, size);
    return true;
}

uint32_t VirtualLastError() { return t_virtualMemoryLastError; }

void* ProcessHeapAlloc(size_t size) {
    {
        std::lock_guard<std::mutex> lock(g_state.mutex);
        if (g_state.processHeap.Fire()) {
            VirtualMemoryFail(kErrorNotEnoughMemory);
            return nullptr;
        }
    }
    // Asking for at least one byte keeps null as a sign of failure, since malloc(0) may return
    // null. The state lock is already released here.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) VirtualMemoryFail(kErrorNotEnoughMemory);
    return block;
}

bool ProcessHeapFree(void* block) {
    std::free(block);
    return true;
}

namespace {
void ArmInjection(Injection& injection, int nth, int count) {
    std::lock_guard<std::mutex> lock(g_state.mutex);
    injection.Arm(nth, count);
}
}  // namespace

void InjectCommitFailure(int nth, int count) { ArmInjection(g_state.commit, nth, count); }
void InjectReserveFailure(int nth, int count) { ArmInjection(g_state.reserve, nth, count); }
void InjectDecommitFailure(int nth, int count) { ArmInjection(g_state.decommit, nth, count); }
void InjectReleaseFailure(int nth, int count) { ArmInjection(g_state.release, nth, count); }
void InjectProcessHeapFailure(int nth, int count) { ArmInjection(g_state.processHeap, nth, count); }

void ClearInjectedFailures() {
    std::lock_guard<std::mutex> lock(g_state.mutex);
    g_state.commit = {};
    g_state.reserve = {};
    g_state.decommit = {};
    g_state.release = {};
    g_state.processHeap = {};
}

namespace {
std::mutex g_statusMutex;
bool g_statusOverridden = false;
MemoryStatus g_statusOverride;
}  // namespace

// The status is copied, so the caller's object need not outlive the call.
void SetMemoryStatusForTesting(const MemoryStatus* status) {
    std::lock_guard<std::mutex> lock(g_statusMutex);
    g_statusOverridden = status != nullptr;
    if (status) g_statusOverride = *status;
}

MemoryStatus GlobalMemoryStatus() {
    {
        std::lock_guard<std::mutex> lock(g_statusMutex);
        if (g_statusOverridden) return g_statusOverride;
    }
    MemoryStatus status;
    struct sysinfo info {};
    if (::sysinfo(&info) == 0) {
        status.totalPhys = static_cast<uint64_t>(info.totalram) * info.mem_unit;
        // sysinfo counts in units of mem_unit bytes, hence the scaling. Buffers count as
        // available; with 8 GB in total and 2 GB available the load comes to 75.
        status.availPhys = static_cast<uint64_t>(info.freeram + info.bufferram) * info.mem_unit;
        if (status.availPhys > status.totalPhys) status.availPhys = status.totalPhys;
        if (status.totalPhys > 0)
            status.memoryLoad = static_cast<uint32_t>((status.totalPhys - status.availPhys) * 100 / status.totalPhys);
    }
    status.totalVirtual = kHostVirtualSize;
    struct rlimit limit {};
    // An address-space limit on the process lowers the total when it is below the 47-bit range.
    if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        limit.rlim_cur < kHostVirtualSize) {
        status.totalVirtual = limit.rlim_cur;
    }
    uint64_t inUse = ReadVirtualInUse();
    // Clamped at zero, as the unsigned difference would wrap if more is in use than the total
    // allows.
    status.availVirtual = inUse < status.totalVirtual ? status.totalVirtual - inUse : 0;
    return status;
}

}  // namespace platform
