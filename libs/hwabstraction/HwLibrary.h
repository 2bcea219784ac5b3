#pragma once
// The library's one instance: what the device information driver reported at start, the
// device state the library keeps, its listeners and its threads. Made on first use;
// FreeDLL destroys it and the next use makes a new one.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

#include "libs/hwabstraction/BluetoothBridge.h"
#include "libs/hwabstraction/IdleTimerResetter.h"
#include "libs/hwabstraction/KeyWindow.h"
#include "libs/hwabstraction/VolumeControl.h"
#include "platform/drivers/DeviceInfoDriver.h"

namespace hwabstraction {

constexpr unsigned kUnknownDeviceType = 65535;

class HwLibrary : public std::enable_shared_from_this<HwLibrary> {
public:
    // Shared so that a caller still holding it is safe from a concurrent FreeDLL.
    static std::shared_ptr<HwLibrary> Instance();
    // The instance if there is one; never makes it.
    static std::shared_ptr<HwLibrary> Existing();
    // Takes the instance away, stops its threads and empties its listener sets. Called
    // on the library's own thread (a listener ending the program), it joins the other
    // threads and leaves its own to end when the listener returns.
    static void Free();

    HwLibrary();
    ~HwLibrary();
    HwLibrary(const HwLibrary&) = delete;
    HwLibrary& operator=(const HwLibrary&) = delete;

    unsigned DeviceType() const { return deviceType_; }
    uint32_t Features() const { return features_; }
    bool HasRecord() const { return hasRecord_; }
    const std::array<uint8_t, platform::kDeviceRecordSize>& Record() const { return record_; }
    VolumeControl& Volume() { return volume_; }
    DeviceListeners& Listeners() { return listeners_; }
    IdleTimerResetter& IdleResetter() { return idleResetter_; }
    BluetoothBridge& Bluetooth() { return bluetooth_; }
    // The key window, started on first use; null when it cannot run (or the library is
    // being freed).
    KeyWindow* Keys();

private:
    // Reads type, features and record from "INF1:"; on any failure the device stays unknown.
    bool ReadDeviceInfo();

    unsigned deviceType_ = kUnknownDeviceType;
    uint32_t features_ = 0;
    bool hasRecord_ = false;
    std::array<uint8_t, platform::kDeviceRecordSize> record_{};
    VolumeControl volume_;

    void Shutdown();

    // Listeners first: they outlive the threads that call them.
    DeviceListeners listeners_;
    IdleTimerResetter idleResetter_;
    std::mutex keysMutex_;
    bool keysStarted_ = false;
    bool shutDown_ = false;
    KeyWindow keys_{listeners_};
    BluetoothBridge bluetooth_;
};

}  // namespace hwabstraction
