#pragma once
// A phone that the simulated hands-free link can find, pair with and call through.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

using BluetoothAddress = std::array<uint8_t, 6>;

enum class PinEntry : uint8_t {
    OnDevice,  // the user types the PIN on the device (event 147, then InputPIN)
    OnPhone,   // the user types it on the phone (event 146); the phone answers by itself
};

struct SimulatedPhone {
    std::string name;  // UTF-8; empty for a phone that reports no name
    BluetoothAddress address{};
    bool inRange = true;
    PinEntry pinEntry = PinEntry::OnDevice;
    std::string pin = "1234";
    // How long the phone's user takes: answering an outgoing call, typing a PIN on the phone.
    uint32_t answerDelayMs = 3000;
    std::vector<std::string> vCards;
    uint32_t chunkSize = 200;  // bytes of vCard text per event 134
    // A call that rings this long after each connection; none when the number is empty.
    std::string ringNumber;
    uint32_t ringAfterMs = 0;
};

}  // namespace platform
