#pragma once
// Internal to platform: the one lock behind every wait, the conditions its threads block
// on, and the timed wait that follows the virtual clock when one is installed. Not for use
// outside platform/.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {
class VirtualClock;
class Waitable;
}

namespace platform::detail {

struct VirtualClockEntry {
    const VirtualClock* clock;
    uint64_t serial;  // identifies this installation; 0 means the real clock
    uint64_t now;
    // This clock's time when it last became the active one: a waiter that notices the
    // switch late counts every advance made since then.
    uint64_t activatedAt;
    // Moves this clock's calendar (SetDate) without touching its tick count.
    int64_t calendarShiftMs = 0;
};

struct RetiredClock {
    uint64_t serial;
    uint64_t now;
};

// A thread blocked on objects: it has a condition of its own, so that a change of one
// object wakes the threads waiting for that object and no others (one condition for all
// woke every waiting thread of the program at every set event).
struct ObjectWaiter {
    Waitable* const* objects = nullptr;
    uint32_t count = 0;
    std::condition_variable* cv = nullptr;
    std::thread::id thread;
};

// The condition behind every wait. It also keeps the threads blocked on the virtual clock
// that no change has released yet: a thread woken by a change (an advance, a set event)
// leaves the list at that moment, not only once it next runs, so that a test waiting for
// waiters before it advances never mistakes a released thread for one that waits again.
// Every member is used with the wait lock held. A waiter given as null waits on the
// shared condition, which only the changes of everything (time, clocks, threads) wake.
class ChangeCondition {
public:
    // Time moved, a clock was swapped or a thread started or ended: every waiter checks.
    void notify_all() {
        ++generation_;
        virtualWaiters_.clear();
        cv_.notify_all();
        for (ObjectWaiter* w : objectWaiters_) w->cv->notify_one();
    }
    // One object changed: the threads waiting for it.
    void notify_object(const Waitable* object) {
        for (ObjectWaiter* w : objectWaiters_) {
            if (std::find(w->objects, w->objects + w->count, object) == w->objects + w->count) continue;
            EraseVirtual(w->thread);
            w->cv->notify_one();
        }
    }
    void wait(std::unique_lock<std::mutex>& lock, ObjectWaiter* waiter = nullptr) {
        if (waiter == nullptr) {
            cv_.wait(lock);
            return;
        }
        Join(waiter);
        waiter->cv->wait(lock);
        Leave(waiter);
    }
    template <class Predicate>
    void wait(std::unique_lock<std::mutex>& lock, Predicate ready) {
        cv_.wait(lock, ready);
    }
    template <class TimePoint>
    void wait_until(std::unique_lock<std::mutex>& lock, const TimePoint& deadline, ObjectWaiter* waiter = nullptr) {
        if (waiter == nullptr) {
            (void)cv_.wait_until(lock, deadline);
            return;
        }
        Join(waiter);
        (void)waiter->cv->wait_until(lock, deadline);
        Leave(waiter);
    }
    // Blocks as a virtual-clock waiter; `counted` hears of the thread joining the list.
    void WaitVirtual(std::unique_lock<std::mutex>& lock, std::condition_variable& counted,
                     ObjectWaiter* waiter = nullptr) {
        const uint64_t generation = JoinVirtual(counted);
        wait(lock, waiter);
        // A spurious wake-up: no change released the thread, which still counts until it
        // has checked again.
        LeaveVirtual(generation);
    }
    // For a thread that waits elsewhere (a poll on descriptors): lists it as a virtual-clock
    // waiter until the next change; the returned generation tells Released and LeaveVirtual which
    // change it saw.
    uint64_t JoinVirtual(std::condition_variable& counted) {
        virtualWaiters_.push_back(std::this_thread::get_id());
        counted.notify_all();
        return generation_;
    }
    bool Released(uint64_t generation) const { return generation_ != generation; }
    void LeaveVirtual(uint64_t generation) {
        if (generation_ != generation) return;
        EraseVirtual(std::this_thread::get_id());
    }
    int VirtualWaiters() const { return static_cast<int>(virtualWaiters_.size()); }
    bool IsVirtualWaiter(std::thread::id thread) const {
        return std::find(virtualWaiters_.begin(), virtualWaiters_.end(), thread) != virtualWaiters_.end();
    }

private:
    void Join(ObjectWaiter* waiter) {
        waiter->thread = std::this_thread::get_id();
        objectWaiters_.push_back(waiter);
    }
    void Leave(ObjectWaiter* waiter) {
        const auto it = std::find(objectWaiters_.begin(), objectWaiters_.end(), waiter);
        if (it != objectWaiters_.end()) objectWaiters_.erase(it);
    }
    void EraseVirtual(std::thread::id thread) {
        const auto it = std::find(virtualWaiters_.begin(), virtualWaiters_.end(), thread);
        if (it != virtualWaiters_.end()) virtualWaiters_.erase(it);
    }

    std::condition_variable cv_;
    uint64_t generation_ = 0;
    std::vector<std::thread::id> virtualWaiters_;
    std::vector<ObjectWaiter*> objectWaiters_;
};

struct WaitState {
    std::mutex mutex;
    // Signalled whenever a waitable changes, virtual time moves or the clock is swapped.
    ChangeCondition changed;
    // Signalled when a thread starts blocking on the virtual clock (for WaitForWaiters).
    std::condition_variable waitersChanged;
    std::vector<VirtualClockEntry> clocks;  // installed clocks; the last one is active
    uint64_t nextClockSerial = 1;
    // The most recently uninstalled clocks, so that their waiters carry the exact remaining
    // time over to the clock that follows.
    static constexpr size_t kRetiredKept = 16;
    std::vector<RetiredClock> retired;
    uint64_t waitSerial = 0;  // tickets of wait calls, for pulsed events
};

WaitState& State();
// Whether any virtual clock is installed, read without the lock (a hint for the real path).
bool VirtualClockInstalled();

// Serial of the active virtual clock, 0 for the real clock. Caller holds the lock.
inline uint64_t ActiveClockLocked(const WaitState& s) { return s.clocks.empty() ? 0 : s.clocks.back().serial; }
inline uint64_t VirtualNowLocked(const WaitState& s) { return s.clocks.back().now; }

// MonotonicMs read under the held lock: the active virtual clock's time, else the real one.
uint64_t MonotonicNowLocked(const WaitState& s);

// Time of the clock installed as `serial`, if it is still known.
inline bool ClockNowLocked(const WaitState& s, uint64_t serial, uint64_t& now) {
    for (const auto& entry : s.clocks) {
        if (entry.serial == serial) {
            now = entry.now;
            return true;
        }
    }
    for (const auto& entry : s.retired) {
        if (entry.serial == serial) {
            now = entry.now;
            return true;
        }
    }
    return false;
}

// Time left of a wait armed on the clock installed as `mode` (0: the real clock), to carry
// over to the clock that replaced it; `virtualSeen` keeps its last known time once it is gone.
inline uint64_t RemainingLocked(const WaitState& s, uint64_t mode, std::chrono::steady_clock::time_point realDeadline,
                                uint64_t virtualDeadline, uint64_t& virtualSeen) {
    if (mode == 0) {
        const auto left = realDeadline - std::chrono::steady_clock::now();
        return left.count() > 0 ? static_cast<uint64_t>(std::chrono::ceil<std::chrono::milliseconds>(left).count())
                                : 0;
    }
    ClockNowLocked(s, mode, virtualSeen);
    return virtualDeadline > virtualSeen ? virtualDeadline - virtualSeen : 0;
}

// Waits under the held lock until ready() (called under the lock) is true or the timeout
// passes on whichever clock is active; the remaining time carries over when the clock is
// swapped mid-wait. Returns ready()'s verdict. `waiter` names the objects ready() reads (null:
// it reads only the time).
template <class Ready>
bool WaitLocked(std::unique_lock<std::mutex>& lock, uint32_t timeoutMs, Ready&& ready, ObjectWaiter* waiter = nullptr) {
    constexpr uint32_t kForever = 0xFFFFFFFFu;
    WaitState& s = State();
    if (ready()) return true;
    if (timeoutMs == kForever) {
        do {
            s.changed.wait(lock, waiter);
        } while (!ready());
        return true;
    }
    using Steady = std::chrono::steady_clock;
    uint64_t mode = ActiveClockLocked(s);
    uint64_t remaining = timeoutMs;
    Steady::time_point realDeadline;
    uint64_t virtualDeadline = 0;
    uint64_t virtualSeen = 0;
    // After a swap the new clock's time counts from its activation, not from when this
    // thread happened to notice it, so an Advance right after the swap is not lost.
    auto arm = [&](bool swapped) {
        if (mode == 0) {
            realDeadline = Steady::now() + std::chrono::milliseconds(remaining);
        } else {
            virtualSeen = swapped ? s.clocks.back().activatedAt : VirtualNowLocked(s);
            virtualDeadline = virtualSeen + remaining;
        }
    };
    arm(false);
    for (;;) {
        const uint64_t active = ActiveClockLocked(s);
        if (active != mode) {
            remaining = RemainingLocked(s, mode, realDeadline, virtualDeadline, virtualSeen);
            mode = active;
            arm(true);
        }
        if (mode == 0) {
            if (Steady::now() >= realDeadline) return false;
            s.changed.wait_until(lock, realDeadline, waiter);
        } else {
            virtualSeen = VirtualNowLocked(s);
            if (virtualSeen >= virtualDeadline) return false;
            s.changed.WaitVirtual(lock, s.waitersChanged, waiter);
        }
        if (ready()) return true;
    }
}

}  // namespace platform::detail
