/*
 * Serves the items of a device profile through the driver interface. Install registers an instance
 * built from a profile, and IoControl picks the item by control code and copies it out. The
 * profile, open count and failure switch share one mutex, so a call never sees a half-replaced
 * profile.
 */
#include "platform/drivers/DeviceInfoSimulator.h"

#include <cstring>

#include "platform/ErrorCodes.h"
#include "platform/files/File.h"

namespace platform {

DeviceProfile DeviceProfile::Make(uint32_t deviceType, uint32_t features) {
    DeviceProfile profile;
    profile.deviceType = deviceType;
    profile.features = features;
    // Stored low byte first: the mark 2 becomes byte 2 at offset 576 and byte 0 at 577. The rest
    // of the record stays zero.
    profile.record[kRecordBacklightOffset] = static_cast<uint8_t>(kRecordBacklightControlled & 0xFF);
    profile.record[kRecordBacklightOffset + 1] = static_cast<uint8_t>(kRecordBacklightControlled >> 8);
    return profile;
}

std::shared_ptr<DeviceInfoSimulator> DeviceInfoSimulator::Install(const DeviceProfile& profile) {
    auto simulator = std::make_shared<DeviceInfoSimulator>(profile);
    InstallStreamDriver(kDeviceInfoDriverName, simulator);
    return simulator;
}

void DeviceInfoSimulator::Uninstall() { InstallStreamDriver(kDeviceInfoDriverName, nullptr); }

// Takes effect from the next control call, also for handles that are already open.
void DeviceInfoSimulator::SetProfile(const DeviceProfile& profile) {
    std::lock_guard lock(mutex_);
    profile_ = profile;
}

void DeviceInfoSimulator::SetOpenFails(bool fails) {
    std::lock_guard lock(mutex_);
    openFails_ = fails;
}

int DeviceInfoSimulator::OpenCount() const {
    std::lock_guard lock(mutex_);
    return openCount_;
}

bool DeviceInfoSimulator::OnOpen() {
    std::lock_guard lock(mutex_);
    ++openCount_;
    if (openFails_) SetLastError(kErrorGenFailure);
    return !openFails_;
}

bool DeviceInfoSimulator::IoControl(uint32_t code, const void*, uint32_t, void* out, uint32_t outSize,
                                    uint32_t* returned) {
    std::lock_guard lock(mutex_);
    const void* source = nullptr;
    // The size of the three numeric items; only the record replaces it.
    uint32_t size = 4;
    switch (code) {
        case kInfoGetVersion: source = &profile_.version; break;
        case kInfoGetDeviceType: source = &profile_.deviceType; break;
        case kInfoGetFeatures: source = &profile_.features; break;
        case kInfoGetRecord:
            source = profile_.record.data();
            size = kDeviceRecordSize;
            break;
        default: SetLastError(kErrorNotSupported); return false;
    }
    // A larger buffer is accepted and filled only up to the item's size. One that is too small
    // gets nothing, not even a partial copy, and `returned` is left untouched.
    if (outSize < size) {
        SetLastError(kErrorInsufficientBuffer);
        return false;
    }
    // Numbers go out little-endian, as the device's driver wrote them; so does this host.
    std::memcpy(out, source, size);
    if (returned) *returned = size;
    return true;
}

}  // namespace platform
