#include "platform/time/ExternalClockWait.h"

#include <mutex>

#include "platform/time/WaitCore.h"

namespace platform::detail {

ExternalClockWait::ExternalClockWait(uint32_t timeoutMs) : forever_(timeoutMs == kForever), remaining_(timeoutMs) {
    if (!VirtualClockInstalled()) {
        ArmLocked(false);
        return;
    }
    WaitState& s = State();
    std::lock_guard lock(s.mutex);
    mode_ = ActiveClockLocked(s);
    ArmLocked(false);
}

ExternalClockWait::~ExternalClockWait() {
    if (!counted_) return;
    WaitState& s = State();
    std::lock_guard lock(s.mutex);
    s.changed.LeaveVirtual(generation_);
}

// With the lock held whenever mode_ names a virtual clock.
void ExternalClockWait::ArmLocked(bool swapped) {
    if (mode_ == 0) {
        realDeadline_ = Steady::now() + std::chrono::milliseconds(remaining_);
        return;
    }
    const WaitState& s = State();
    // After a swap the new clock's time counts from its activation (as in WaitLocked).
    virtualSeen_ = swapped ? s.clocks.back().activatedAt : VirtualNowLocked(s);
    virtualDeadline_ = virtualSeen_ + remaining_;
}

bool ExternalClockWait::Expired() {
    if (mode_ == 0 && !VirtualClockInstalled()) return !forever_ && Steady::now() >= realDeadline_;
    WaitState& s = State();
    std::lock_guard lock(s.mutex);
    // Virtual time only moves with a change; until one comes nothing has expired.
    if (counted_ && !s.changed.Released(generation_)) return false;
    counted_ = false;
    const uint64_t active = ActiveClockLocked(s);
    if (active != mode_) {
        remaining_ = RemainingLocked(s, mode_, realDeadline_, virtualDeadline_, virtualSeen_);
        mode_ = active;
        ArmLocked(true);
    }
    if (mode_ == 0) return !forever_ && Steady::now() >= realDeadline_;
    virtualSeen_ = VirtualNowLocked(s);
    if (!forever_ && virtualSeen_ >= virtualDeadline_) return true;
    generation_ = s.changed.JoinVirtual(s.waitersChanged);
    counted_ = true;
    return false;
}

}  // namespace platform::detail
