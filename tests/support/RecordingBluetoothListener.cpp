/*
 * Each delivered message is copied into one list under a mutex and waiters are woken, so a test
 * thread can block until enough have come. Readers get copies of that list, as received or
 * flattened to code, action and bytes for comparing with what BtResult and BtEvent build. Clear
 * also restarts the count that WaitFor measures.
 */
#include "tests/support/RecordingBluetoothListener.h"

#include <chrono>
#include <ostream>

namespace testsupport {

void PrintTo(const BtMessage& message, std::ostream* out) {
    *out << "{" << message.code << ", action " << message.action << ", [";
    // Without unsigned() a byte would stream as a character; data {0, 7} prints as [0 7].
    for (size_t i = 0; i < message.data.size(); ++i) *out << (i ? " " : "") << unsigned(message.data[i]);
    *out << "]}";
}

BtMessage BtResult(uint32_t action, std::vector<uint8_t> data) { return {128, action, std::move(data)}; }

BtMessage BtEvent(uint32_t code, std::vector<uint8_t> data) { return {code, 0, std::move(data)}; }

void RecordingBluetoothListener::OnBluetoothMessage(const BluetoothMessage* message) {
    // Runs before the mutex is taken, so the action may itself call Count or Clear without
    // deadlock.
    if (action) action(*message);
    std::lock_guard lock(mutex_);
    messages_.push_back(*message);
    added_.notify_all();
}

bool RecordingBluetoothListener::WaitFor(size_t count, uint32_t realTimeoutMs) const {
    std::unique_lock lock(mutex_);
    return added_.wait_for(lock, std::chrono::milliseconds(realTimeoutMs),
                           [&] { return messages_.size() >= count; });
}

std::vector<BluetoothMessage> RecordingBluetoothListener::Copies() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

std::vector<BtMessage> RecordingBluetoothListener::Messages() const {
    std::lock_guard lock(mutex_);
    std::vector<BtMessage> result;
    for (const BluetoothMessage& message : messages_) {
        BtMessage plain{message.code, message.action, {}};
        // Null data leaves the vector empty, whatever length says.
        if (message.data) plain.data.assign(message.data, message.data + message.length);
        result.push_back(std::move(plain));
    }
    return result;
}

size_t RecordingBluetoothListener::Count() const {
    std::lock_guard lock(mutex_);
    return messages_.size();
}

void RecordingBluetoothListener::Clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
}

}  // namespace testsupport
