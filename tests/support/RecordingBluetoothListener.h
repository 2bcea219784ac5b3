#pragma once
// A Bluetooth listener that keeps a deep copy of every message it gets. Waits are bounded
// in real time. An action given to it runs inside each call before the message is kept.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <vector>

#include "libs/hwabstraction/BluetoothMessage.h"
#include "libs/hwabstraction/IBluetoothListener.h"

namespace testsupport {

// A message as a test compares it.
struct BtMessage {
    uint32_t code = 0;
    uint32_t action = 0;
    std::vector<uint8_t> data;
    bool operator==(const BtMessage&) const = default;
};

// For readable test failures.
void PrintTo(const BtMessage& message, std::ostream* out);

// The result of an action (status in byte 0), and an event.
BtMessage BtResult(uint32_t action, std::vector<uint8_t> data = {0});
BtMessage BtEvent(uint32_t code, std::vector<uint8_t> data = {});

class RecordingBluetoothListener : public IBluetoothListener {
public:
    void OnBluetoothMessage(const BluetoothMessage* message) override;

    // True once at least `count` messages came.
    bool WaitFor(size_t count, uint32_t realTimeoutMs = 10000) const;
    std::vector<BluetoothMessage> Copies() const;
    std::vector<BtMessage> Messages() const;
    size_t Count() const;
    void Clear();

    std::function<void(const BluetoothMessage&)> action;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable added_;
    std::vector<BluetoothMessage> messages_;
};

}  // namespace testsupport
