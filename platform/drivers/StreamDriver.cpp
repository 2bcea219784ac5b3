/*
 * Keeps a process-wide table from device name to driver and opens handles on its entries. A handle
 * shares ownership of its driver, so replacing or removing the name does not end requests on
 * handles already open. Requests pass through the handle, which checks the buffers before the
 * driver sees them.
 */
#include "platform/drivers/StreamDriver.h"

#include <map>
#include <mutex>

#include "platform/ErrorCodes.h"
#include "platform/files/File.h"
#include "platform/registry/RegistryData.h"

namespace platform {

namespace {

struct DriverTable {
    std::mutex mutex;
    std::map<std::wstring, std::shared_ptr<StreamDriver>, NoCaseLess> drivers;
};

// Allocated once and not destroyed, so drivers can still be looked up or removed while other
// static objects are being torn down.
DriverTable& Table() {
    static DriverTable* const table = new DriverTable();
    return *table;
}

}  // namespace

void InstallStreamDriver(const std::wstring& name, std::shared_ptr<StreamDriver> driver) {
    DriverTable& table = Table();
    std::lock_guard lock(table.mutex);
    if (driver) {
        table.drivers[name] = std::move(driver);
    } else {
        table.drivers.erase(name);
    }
}

std::unique_ptr<StreamDriverHandle> StreamDriverHandle::Open(const std::wstring& name) {
    // Only the lookup runs under the table mutex. OnOpen is called after its release, so a driver
    // may itself install or open drivers without deadlock.
    std::shared_ptr<StreamDriver> driver;
    {
        DriverTable& table = Table();
        std::lock_guard lock(table.mutex);
        const auto it = table.drivers.find(name);
        if (it != table.drivers.end()) driver = it->second;
    }
    if (!driver) {
        SetLastError(kErrorFileNotFound);
        return nullptr;
    }
    // No handle exists after a refusal, so OnClose is not called for it.
    if (!driver->OnOpen()) return nullptr;
    return std::make_unique<StreamDriverHandle>(std::move(driver));
}

StreamDriverHandle::~StreamDriverHandle() {
    if (driver_) driver_->OnClose();
}

bool StreamDriverHandle::IoControl(uint32_t code, const void* in, uint32_t inSize, void* out, uint32_t outSize,
                                   uint32_t* returned) {
    // Cleared before any check, so a failed request reports 0 bytes unless the driver writes
    // another count.
    if (returned) *returned = 0;
    if ((inSize > 0 && !in) || (outSize > 0 && !out)) {
        SetLastError(kErrorInvalidParameter);
        return false;
    }
    return driver_->IoControl(code, in, inSize, out, outSize, returned);
}

}  // namespace platform
