#include "libs/hwabstraction/DeviceInfo.h"

#include <cstring>

#include "libs/hwabstraction/HwLibrary.h"

using hwabstraction::HwLibrary;

namespace {

constexpr unsigned kTmcDeviceType = 1;

bool HasFeature(uint32_t bit) { return (HwLibrary::Instance()->Features() & bit) != 0; }

}  // namespace

inline namespace hwzorvat {

unsigned GetDeviceType() { return HwLibrary::Instance()->DeviceType(); }

bool HasBluetooth() { return HasFeature(platform::kFeatureBluetooth); }

bool HasTMC() {
    const auto library = HwLibrary::Instance();
    return (library->Features() & platform::kFeatureTmc) != 0 || library->DeviceType() == kTmcDeviceType;
}

bool HasPosSensor() { return HasFeature(platform::kFeaturePositionSensor); }

bool GetProcessorInfo(_PROCESSOR_INFO* info) {
    if (!info) return false;
    const auto library = HwLibrary::Instance();
    std::memcpy(info->bytes, library->Record().data(), kProcessorInfoSize);
    return library->HasRecord();
}

}  // namespace hwzorvat
