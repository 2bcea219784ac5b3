/*
 * Provides critical sections, events, semaphores, waits on one or several objects, and atomic
 * operations. Events, semaphores and waits share one state with a single mutex, so a wait for
 * several objects can test and take them as one step. Each wait draws a rising ticket and keeps it
 * in a thread-local; events compare it with a stored limit to tell waits begun before a Set or
 * Pulse from later ones. Set, Pulse and Release notify while still holding the mutex.
 */
#include "platform/threads/Sync.h"

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>

#include "platform/time/WaitCore.h"

namespace platform {

namespace detail {

namespace {
// Ticket of the wait the calling thread is in; no ticket outside a wait.
constexpr uint64_t kNoTicket = std::numeric_limits<uint64_t>::max();
// The highest value is never below a release limit, so a test made outside a wait sees only the
// lasting signal.
thread_local uint64_t t_waitTicket = kNoTicket;
}  // namespace

struct WaitAccess {
    static void AddWaiting(Waitable* w, int delta) { w->waiting_ += delta; }
    static uint64_t CurrentTicket() { return t_waitTicket; }
    static void SetTicket(uint64_t ticket) { t_waitTicket = ticket; }
};

}  // namespace detail

// --- CriticalSection ---

struct CriticalSection::Impl {
    // Recursive, so the owning thread may enter again; it must leave as often as it entered.
    std::recursive_mutex mutex;
};

CriticalSection::CriticalSection() : impl_(std::make_unique<Impl>()) {}
CriticalSection::~CriticalSection() = default;
void CriticalSection::Enter() { impl_->mutex.lock(); }
bool CriticalSection::TryEnter() { return impl_->mutex.try_lock(); }
void CriticalSection::Leave() { impl_->mutex.unlock(); }

// --- Waitable ---

Waitable::~Waitable() = default;

void Waitable::NotifyLocked() { detail::State().changed.notify_object(this); }

WaitStateLock::WaitStateLock() { detail::State().mutex.lock(); }
WaitStateLock::~WaitStateLock() { detail::State().mutex.unlock(); }

// --- Event ---

Event::Event(bool manualReset, bool initialState) : manual_(manualReset), signalled_(initialState) {}
Event::~Event() = default;

void Event::Set() {
    auto& s = detail::State();
    std::lock_guard lock(s.mutex);
    signalled_ = true;
    // With waits 1 to 5 begun, the limit is 6: those still waiting are released even if Reset
    // clears signalled_ before their threads run, while a wait begun afterwards draws 6 and
    // depends on signalled_.
    if (manual_) releaseBeforeTicket_ = s.waitSerial + 1;
    NotifyLocked();
}

void Event::Reset() {
    std::lock_guard lock(detail::State().mutex);
    signalled_ = false;
}

void Event::Pulse() {
    auto& s = detail::State();
    std::lock_guard lock(s.mutex);
    if (manual_) {
        releaseBeforeTicket_ = s.waitSerial + 1;
    } else {
        // An auto-reset pulse releases one waiter at most. With nobody waiting there is no token,
        // and the ticket limit keeps a later wait from taking one.
        pulseTokens_ = std::min<long>(WaitingLocked(), 1);
        pulseBeforeTicket_ = s.waitSerial + 1;
    }
    signalled_ = false;
    NotifyLocked();
}

bool Event::TryAcquireLocked() {
    // Nothing is consumed here, so a manual event can release many waits; an auto-reset one gives
    // up its signal or a pulse token below.
    if (manual_) return IsSignalledLocked();
    if (signalled_) {
        signalled_ = false;
        return true;
    }
    if (pulseTokens_ > 0 && detail::WaitAccess::CurrentTicket() < pulseBeforeTicket_) {
        --pulseTokens_;
        return true;
    }
    return false;
}

bool Event::IsSignalledLocked() const {
    const uint64_t ticket = detail::WaitAccess::CurrentTicket();
    if (manual_) return signalled_ || ticket < releaseBeforeTicket_;
    return signalled_ || (pulseTokens_ > 0 && ticket < pulseBeforeTicket_);
}

// --- Semaphore ---

Semaphore::Semaphore(long initialCount, long maximumCount) : count_(initialCount), max_(maximumCount) {}
Semaphore::~Semaphore() = default;

bool Semaphore::Release(long count, long* previous) {
    std::lock_guard lock(detail::State().mutex);
    // Subtracting avoids the overflow that count_ + count could have. With maximum 5 and count 3,
    // releasing 3 is refused as a whole: count_ stays 3 and previous is not written.
    if (count <= 0 || count > max_ - count_) return false;
    if (previous) *previous = count_;
    count_ += count;
    NotifyLocked();
    return true;
}

bool Semaphore::TryAcquireLocked() {
    if (count_ <= 0) return false;
    --count_;
    return true;
}

bool Semaphore::IsSignalledLocked() const { return count_ > 0; }

std::shared_ptr<Semaphore> CreateNamedSemaphore(const std::wstring& name, long initialCount,
                                                long maximumCount, bool* existed) {
    if (existed) *existed = false;
    if (maximumCount <= 0 || initialCount < 0 || initialCount > maximumCount) return nullptr;
    if (name.empty()) return std::make_shared<Semaphore>(initialCount, maximumCount);

    static std::mutex registryMutex;
    // Weak pointers, so the registry does not keep a semaphore alive: once the last holder drops
    // it, the name is free for a new one.
    static std::map<std::wstring, std::weak_ptr<Semaphore>> registry;
    std::lock_guard lock(registryMutex);
    if (auto found = registry[name].lock()) {
        // An existing semaphore keeps its own counts, as the device's open-by-name does.
        if (existed) *existed = true;
        return found;
    }
    // Also removes the empty entry that registry[name] has just inserted; the name is stored again
    // below.
    std::erase_if(registry, [](const auto& entry) { return entry.second.expired(); });
    auto created = std::make_shared<Semaphore>(initialCount, maximumCount);
    registry[name] = created;
    return created;
}

std::shared_ptr<Event> CreateNamedEvent(const std::wstring& name, bool manualReset, bool initialState,
                                        bool* existed) {
    if (existed) *existed = false;
    if (name.empty()) return std::make_shared<Event>(manualReset, initialState);

    static std::mutex registryMutex;
    static std::map<std::wstring, std::weak_ptr<Event>> registry;
    std::lock_guard lock(registryMutex);
    // An event found by name comes back as it is; manualReset and initialState count only for a
    // new one.
    if (auto found = registry[name].lock()) {
        if (existed) *existed = true;
        return found;
    }
    std::erase_if(registry, [](const auto& entry) { return entry.second.expired(); });
    auto created = std::make_shared<Event>(manualReset, initialState);
    registry[name] = created;
    return created;
}

// --- Waits ---

namespace {

// The timeout is worked out under the wait lock, by timeoutLocked(state).
template <class Timeout>
uint32_t WaitForObjects(uint32_t count, Waitable* const* objects, bool waitAll, Timeout timeoutLocked) {
    if (count == 0 || count > kMaximumWaitObjects || objects == nullptr) return kWaitFailed;
    for (uint32_t i = 0; i < count; ++i) {
        if (objects[i] == nullptr) return kWaitFailed;
        // Waiting for all of an object listed twice could never be satisfied consistently.
        if (waitAll && std::find(objects, objects + i, objects[i]) != objects + i) return kWaitFailed;
    }

    auto& s = detail::State();
    std::unique_lock lock(s.mutex);
    // Drawn under the mutex, so tickets follow the order in which waits begin relative to Set and
    // Pulse.
    detail::WaitAccess::SetTicket(++s.waitSerial);
    for (uint32_t i = 0; i < count; ++i) detail::WaitAccess::AddWaiting(objects[i], 1);

    uint32_t result = kWaitTimeout;
    auto ready = [&] {
        if (!waitAll) {
            for (uint32_t i = 0; i < count; ++i) {
                // The lowest index that can be had wins, and nothing is taken from the objects
                // after it.
                if (objects[i]->TryAcquireLocked()) {
                    result = kWaitObject0 + i;
                    return true;
                }
            }
            return false;
        }
        // Look at all first, take afterwards: if one is not ready, none has been consumed. The
        // refusal of duplicates matters here, since a semaphore with count 1 listed twice would
        // pass this look twice but give only one unit.
        for (uint32_t i = 0; i < count; ++i) {
            if (!objects[i]->IsSignalledLocked()) return false;
        }
        for (uint32_t i = 0; i < count; ++i) objects[i]->TryAcquireLocked();
        result = kWaitObject0;
        return true;
    };
    thread_local std::condition_variable t_condition;
    detail::ObjectWaiter waiter{objects, count, &t_condition, {}};
    const bool signalled = detail::WaitLocked(lock, timeoutLocked(s), ready, &waiter);

    // Undone on a timeout as well; a count left behind would let Pulse store a token for nobody.
    for (uint32_t i = 0; i < count; ++i) detail::WaitAccess::AddWaiting(objects[i], -1);
    detail::WaitAccess::SetTicket(detail::kNoTicket);
    return signalled ? result : kWaitTimeout;
}

}  // namespace

uint32_t WaitForSingleObject(Waitable* object, uint32_t timeoutMs) {
    return WaitForMultipleObjects(1, &object, false, timeoutMs);
}

// The span is worked out once the mutex is held, so time spent getting it counts against the
// deadline: due 1250 at 1000 gives 250, and a deadline already passed gives 0.
uint32_t WaitForSingleObjectUntil(Waitable* object, uint64_t dueMs) {
    return WaitForObjects(1, &object, false, [dueMs](const detail::WaitState& s) -> uint32_t {
        const uint64_t now = detail::MonotonicNowLocked(s);
        // A deadline past what one wait can say is waited for in steps by the caller.
        return now >= dueMs ? 0 : static_cast<uint32_t>(std::min<uint64_t>(dueMs - now, kInfinite - 1));
    });
}

uint32_t WaitForMultipleObjects(uint32_t count, Waitable* const* objects, bool waitAll, uint32_t timeoutMs) {
    return WaitForObjects(count, objects, waitAll, [timeoutMs](const detail::WaitState&) { return timeoutMs; });
}

// --- Interlocked ---

long InterlockedIncrement(long volatile* value) { return __atomic_add_fetch(value, 1, __ATOMIC_SEQ_CST); }
long InterlockedDecrement(long volatile* value) { return __atomic_sub_fetch(value, 1, __ATOMIC_SEQ_CST); }

long InterlockedExchange(long volatile* value, long newValue) {
    return __atomic_exchange_n(value, newValue, __ATOMIC_SEQ_CST);
}

long InterlockedCompareExchange(long volatile* value, long exchange, long comparand) {
    // On a mismatch the builtin stores the value it found in comparand; on success comparand
    // already equals the old value. Either way the old value is returned: with 5 stored and 3
    // expected, 5 stays and 5 comes back.
    __atomic_compare_exchange_n(value, &comparand, exchange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
    return comparand;
}

}  // namespace platform
