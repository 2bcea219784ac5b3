/*
 * Listener callbacks append to a CallRecord, a mutex-guarded list that a test waits on and then
 * reads as copies. The template's members are defined here and not in the header, so other sources
 * can link just the value types instantiated below.
 */
#include "tests/support/RecordingListeners.h"

#include <chrono>

#include "platform/threads/Thread.h"

namespace testsupport {

template <class Value>
void CallRecord<Value>::Add(const Value& value) {
    // Notified under the lock: once a waiter sees the call, this listener is not touched
    // again, so a test may end and destroy it.
    std::lock_guard lock(mutex_);
    calls_.push_back({value, platform::GetCurrentThreadId()});
    added_.notify_all();
}

template <class Value>
bool CallRecord<Value>::WaitFor(size_t count, uint32_t realTimeoutMs) const {
    std::unique_lock lock(mutex_);
    // The count is tested before sleeping and once more at the timeout, so a last-moment call
    // still gives true.
    return added_.wait_for(lock, std::chrono::milliseconds(realTimeoutMs), [&] { return calls_.size() >= count; });
}

template <class Value>
std::vector<typename CallRecord<Value>::Call> CallRecord<Value>::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

template <class Value>
std::vector<Value> CallRecord<Value>::Values() const {
    std::lock_guard lock(mutex_);
    std::vector<Value> values;
    for (const Call& call : calls_) values.push_back(call.value);
    return values;
}

template <class Value>
size_t CallRecord<Value>::Count() const {
    std::lock_guard lock(mutex_);
    return calls_.size();
}

// A listener with a new value type needs its own line here, or its users fail to link.
template class CallRecord<eHardwareKey>;
template class CallRecord<PowerStatus>;
template class CallRecord<int>;

void RecordingKeyListener::OnHardwareKey(const eHardwareKey& key) {
    // The record's lock is not held here, so the action may read the record; this call is not in
    // it yet.
    if (action) action(key);
    record.Add(key);
}

void RecordingPowerListener::OnPowerChanged(const PowerStatus& status) { record.Add(status); }

void RecordingCardListener::OnCardChanged() {
    if (action) action();
    record.Add(0);
}

}  // namespace testsupport
