#pragma once
// The records the phone link hands the manager, read against their stated length: a short
// or missing record gives nothing, and no byte past `length` is ever read.
#include <cstdint>
#include <optional>
#include <string>

#include "app/phone/BluetoothDeviceEntry.h"

struct BluetoothMessage;

// A connected phone's name is kept to this many characters.
constexpr size_t kMaxPeerNameLength = 64;

// Data byte 0 of an action's result; none without data.
std::optional<uint8_t> ReadResultStatus(const BluetoothMessage& message);

// The preference record: byte 1 the link is ready, byte 4 the scan flag.
struct PreferenceRecord {
    bool ready = false;
    uint8_t scanFlag = 0;
};
std::optional<PreferenceRecord> ReadPreferenceRecord(const BluetoothMessage& message);

// Bytes 1 to 6 the address, byte 7 non-zero when a name follows from byte 8, zero-terminated
// UTF-8 within the record. The name is empty when none follows or it is not UTF-8.
struct PeerRecord {
    BluetoothAddress address{};
    bool named = false;
    std::wstring name;
};
std::optional<PeerRecord> ReadPeerRecord(const BluetoothMessage& message);

// The `length` bytes of 8-bit text, one character each.
std::wstring ReadEightBitText(const BluetoothMessage& message);
