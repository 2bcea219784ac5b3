#pragma once
// The device information driver "INF1:": what the device is and what it has. Control
// code 0 gives the driver version (4 bytes, major version in the high 16 bits); the
// other codes each give one item of the device profile.
#include <array>
#include <cstdint>

namespace platform {

inline constexpr wchar_t kDeviceInfoDriverName[] = L"INF1:";

constexpr uint32_t kInfoGetVersion = 0;
constexpr uint32_t kInfoGetDeviceType = 0x100;  // 4 bytes
constexpr uint32_t kInfoGetFeatures = 0x101;    // 4 bytes, DeviceFeature bits
constexpr uint32_t kInfoGetRecord = 0x102;      // kDeviceRecordSize bytes

constexpr uint16_t kInfoDriverMajorVersion = 1;
constexpr uint32_t kDeviceRecordSize = 580;
// The 16-bit value at this offset of the record is 2 on devices whose backlight the
// program controls.
constexpr uint32_t kRecordBacklightOffset = 576;
constexpr uint16_t kRecordBacklightControlled = 2;

enum DeviceFeature : uint32_t {
    kFeatureBluetooth = 1u << 0,
    kFeaturePositionSensor = 1u << 1,
    kFeatureTmc = 1u << 7,
};

struct DeviceProfile {
    uint32_t version = 0x00010002;
    uint32_t deviceType = 0;
    uint32_t features = 0;
    std::array<uint8_t, kDeviceRecordSize> record{};

    // A device of that type and features with the backlight mark in its record.
    static DeviceProfile Make(uint32_t deviceType, uint32_t features);
};

}  // namespace platform
