#pragma once
// Internal to platform: a timeout on the platform clock for a thread that waits on
// something the wait condition does not see (descriptors in a poll). Not for use outside
// platform/.
#include <chrono>
#include <cstdint>

namespace platform::detail {

// While the thread waits it counts as a waiter of the installed virtual clock, as a timed
// wait does, so a test that waits for waiters before advancing sees it. An advance (any
// change) releases it from the count until its next look (Expired), which either finds the
// timeout passed or counts it again. Under the real clock a look costs one flag read and a
// clock reading. The remaining time carries over when the clock is swapped mid-wait.
class ExternalClockWait {
public:
    static constexpr uint32_t kForever = 0xFFFFFFFFu;  // never expires, still counts

    explicit ExternalClockWait(uint32_t timeoutMs);
    ~ExternalClockWait();
    ExternalClockWait(const ExternalClockWait&) = delete;
    ExternalClockWait& operator=(const ExternalClockWait&) = delete;

    // True once the timeout has passed on the active clock. The caller looks at what it
    // waits for between calls, in short real slices.
    bool Expired();

private:
    using Steady = std::chrono::steady_clock;

    void ArmLocked(bool swapped);

    bool forever_;
    uint64_t remaining_;
    uint64_t mode_ = 0;  // serial of the virtual clock the deadline is on, 0 for the real clock
    Steady::time_point realDeadline_{};
    uint64_t virtualDeadline_ = 0;
    uint64_t virtualSeen_ = 0;
    bool counted_ = false;
    uint64_t generation_ = 0;  // the change last seen while counted
};

}  // namespace platform::detail
