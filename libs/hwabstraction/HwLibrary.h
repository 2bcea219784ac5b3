#pragma once
// The library's one instance: what the device information driver reported at start, and
// the device state the library keeps. Made on first use; FreeDLL destroys it and the next
// use makes a new one.
#include <array>
#include <cstdint>
#include <memory>

#include "libs/hwabstraction/VolumeControl.h"
#include "platform/drivers/DeviceInfoDriver.h"

namespace hwabstraction {

constexpr unsigned kUnknownDeviceType = 65535;

class HwLibrary {
public:
    // Shared so that a caller still holding it is safe from a concurrent FreeDLL.
    static std::shared_ptr<HwLibrary> Instance();
    static void Free();

    HwLibrary();
    HwLibrary(const HwLibrary&) = delete;
    HwLibrary& operator=(const HwLibrary&) = delete;

    unsigned DeviceType() const { return deviceType_; }
    uint32_t Features() const { return features_; }
    bool HasRecord() const { return hasRecord_; }
    const std::array<uint8_t, platform::kDeviceRecordSize>& Record() const { return record_; }
    VolumeControl& Volume() { return volume_; }

private:
    // Reads type, features and record from "INF1:"; on any failure the device stays unknown.
    bool ReadDeviceInfo();

    unsigned deviceType_ = kUnknownDeviceType;
    uint32_t features_ = 0;
    bool hasRecord_ = false;
    std::array<uint8_t, platform::kDeviceRecordSize> record_{};
    VolumeControl volume_;
};

}  // namespace hwabstraction
