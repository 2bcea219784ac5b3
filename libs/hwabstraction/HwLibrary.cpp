#include "libs/hwabstraction/HwLibrary.h"

#include <mutex>

#include "libs/hwabstraction/LibraryLifetime.h"
#include "platform/drivers/StreamDriver.h"

namespace hwabstraction {

namespace {

struct InstanceSlot {
    std::mutex mutex;
    std::shared_ptr<HwLibrary> library;
};

InstanceSlot& Slot() {
    // Never destroyed: the library may be used while the process exits.
    static InstanceSlot* const slot = new InstanceSlot();
    return *slot;
}

bool ReadU32(platform::StreamDriverHandle& driver, uint32_t code, uint32_t& value) {
    uint32_t returned = 0;
    return driver.IoControl(code, nullptr, 0, &value, sizeof value, &returned) && returned == sizeof value;
}

}  // namespace

std::shared_ptr<HwLibrary> HwLibrary::Instance() {
    InstanceSlot& slot = Slot();
    std::lock_guard lock(slot.mutex);
    if (!slot.library) slot.library = std::make_shared<HwLibrary>();
    return slot.library;
}

std::shared_ptr<HwLibrary> HwLibrary::Existing() {
    InstanceSlot& slot = Slot();
    std::lock_guard lock(slot.mutex);
    return slot.library;
}

void HwLibrary::Free() {
    std::shared_ptr<HwLibrary> library;
    {
        InstanceSlot& slot = Slot();
        std::lock_guard lock(slot.mutex);
        library.swap(slot.library);
    }
    if (library) library->Shutdown();
    if (!KeyWindow::OnLibraryThread()) KeyWindow::JoinRetired();
    // Destroyed here, outside the lock, unless a caller or the ending key thread still
    // holds it.
}

HwLibrary::~HwLibrary() { Shutdown(); }

KeyWindow* HwLibrary::Keys() {
    std::lock_guard lock(keysMutex_);
    if (shutDown_) return nullptr;
    if (!keysStarted_) keysStarted_ = keys_.Start(shared_from_this());
    return keysStarted_ ? &keys_ : nullptr;
}

void HwLibrary::Shutdown() {
    {
        std::lock_guard lock(keysMutex_);
        shutDown_ = true;
    }
    // Bluetooth first: no phone message may reach a listener of a library being freed.
    bluetooth_.Stop();
    bluetooth_.DisconnectAll();
    idleResetter_.Shutdown();
    keys_.Stop();
    listeners_.keys.Clear();
    listeners_.power.Clear();
    listeners_.cards.Clear();
}

HwLibrary::HwLibrary() {
    if (!ReadDeviceInfo()) {
        deviceType_ = kUnknownDeviceType;
        features_ = 0;
        hasRecord_ = false;
        record_.fill(0);
    }
}

bool HwLibrary::ReadDeviceInfo() {
    auto driver = platform::StreamDriverHandle::Open(platform::kDeviceInfoDriverName);
    if (!driver) return false;
    uint32_t version = 0;
    if (!ReadU32(*driver, platform::kInfoGetVersion, version) ||
        (version >> 16) != platform::kInfoDriverMajorVersion) {
        return false;
    }
    uint32_t type = 0;
    if (!ReadU32(*driver, platform::kInfoGetDeviceType, type) ||
        !ReadU32(*driver, platform::kInfoGetFeatures, features_)) {
        return false;
    }
    deviceType_ = type;
    uint32_t returned = 0;
    hasRecord_ = driver->IoControl(platform::kInfoGetRecord, nullptr, 0, record_.data(), platform::kDeviceRecordSize,
                                   &returned) &&
                 returned == platform::kDeviceRecordSize;
    if (!hasRecord_) record_.fill(0);
    return true;
}

}  // namespace hwabstraction

inline namespace hwzorvat {

void FreeDLL() { hwabstraction::HwLibrary::Free(); }

}  // namespace hwzorvat
