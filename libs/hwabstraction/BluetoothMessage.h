#pragma once
// A message of the flat Bluetooth interface as a listener receives it. The one handed to
// the listener is valid only during the call and does not own its data; a copy is deep and
// owns its own buffer (none when the length is 0).
#include <algorithm>
#include <cstdint>
#include <memory>

struct BluetoothMessage {
    BluetoothMessage() = default;
    BluetoothMessage(uint32_t code_, const uint8_t* data_, uint32_t length_, uint32_t action_)
        : code(code_), data(length_ ? const_cast<uint8_t*>(data_) : nullptr), length(length_), action(action_) {}
    BluetoothMessage(const BluetoothMessage& other) { CopyFrom(other); }
    BluetoothMessage& operator=(const BluetoothMessage& other) {
        if (this != &other) {
            Free();
            CopyFrom(other);
        }
        return *this;
    }
    virtual ~BluetoothMessage() { Free(); }

    uint32_t code = 0;  // 128: result of the action `action` (status in data byte 0); else an event
    uint8_t* data = nullptr;  // null only when length is 0
    uint8_t ownsData = 0;
    uint32_t length = 0;
    uint32_t action = 0;

private:
    void CopyFrom(const BluetoothMessage& other) {
        code = other.code;
        length = other.data ? other.length : 0;
        action = other.action;
        data = nullptr;
        ownsData = 0;
        if (length != 0) {
            auto buffer = std::make_unique<uint8_t[]>(length);
            std::copy(other.data, other.data + length, buffer.get());
            data = buffer.release();
            ownsData = 1;
        }
    }
    void Free() {
        if (ownsData) std::unique_ptr<uint8_t[]> owned(data);
        data = nullptr;
        ownsData = 0;
    }
};
