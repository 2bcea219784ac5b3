#pragma once
// Listeners of the hardware library that keep every call with the calling thread's id.
// Waits are bounded in real time and return as soon as the calls are there. A listener may
// be given an action to run inside each call (disconnecting itself, freeing the library);
// it runs before the call is recorded, so a recorded call is over.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "foundation/components/ICardListener.h"
#include "foundation/components/IHardwareKeyListener.h"
#include "foundation/components/IPMPowerListener.h"

namespace testsupport {

constexpr uint32_t kListenerWaitMs = 10000;  // a bound, never reached when things work

template <class Value>
class CallRecord {
public:
    struct Call {
        Value value;
        uint32_t threadId;
    };

    void Add(const Value& value);
    // True once at least `count` calls were made.
    bool WaitFor(size_t count, uint32_t realTimeoutMs = kListenerWaitMs) const;
    std::vector<Call> Calls() const;
    std::vector<Value> Values() const;
    size_t Count() const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable added_;
    std::vector<Call> calls_;
};

class RecordingKeyListener : public IHardwareKeyListener {
public:
    void OnHardwareKey(const eHardwareKey& key) override;
    CallRecord<eHardwareKey> record;
    std::function<void(eHardwareKey)> action;
};

class RecordingPowerListener : public IPMPowerListener {
public:
    void OnPowerChanged(const PowerStatus& status) override;
    CallRecord<PowerStatus> record;
};

class RecordingCardListener : public ICardListener {
public:
    void OnCardChanged() override;
    CallRecord<int> record;  // 0 per call: the notification has no data
    std::function<void()> action;
};

}  // namespace testsupport
