#pragma once
// A traffic-data component that runs until stopped, waiting on events only.
#include <atomic>
#include <cstdint>

#include "engine/routing/server/ComponentRunner.h"
#include "engine/tmc/rds/RdsReceiverBase.h"
#include "platform/threads/Sync.h"

namespace servertest {

class FakeComponent final : public RdsReceiverBase {
public:
    explicit FakeComponent(bool returnAtOnce = false) : returnAtOnce_(returnAtOnce) {}
    void Run() override {
        // Counted before the event is set, so a test woken by WaitStarted sees this run in the
        // counter.
        ++runs;
        started.Set();
        if (returnAtOnce_) return;
        platform::WaitForSingleObject(&stop_, platform::kInfinite);
        // Clears the signal so that a later Run waits for its own Stop.
        stop_.Reset();
    }
    void Stop() override {
        ++stops;
        stop_.Set();
    }
    void SetReceiverSetting(int32_t value) override { setting = value; }
    void OnSourceEvent() override {
        ++sourceEvents;
        sourceEvent.Set();
    }
    // False after 5 seconds without the event.
    bool WaitStarted() { return platform::WaitForSingleObject(&started, 5000) == platform::kWaitObject0; }
    bool WaitSourceEvent() { return platform::WaitForSingleObject(&sourceEvent, 5000) == platform::kWaitObject0; }

    std::atomic<int> runs{0};
    std::atomic<int> stops{0};
    std::atomic<int32_t> setting{0};
    std::atomic<int> sourceEvents{0};
    platform::Event started{false, false};
    platform::Event sourceEvent{false, false};

private:
    bool returnAtOnce_;
    platform::Event stop_{true, false};
};

// The cast is unchecked and holds only for pointers that a fake factory made.
inline FakeComponent* AsFake(const TmcComponentPtr& component) {
    return static_cast<FakeComponent*>(component.Get());
}

}  // namespace servertest
