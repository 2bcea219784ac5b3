/*
 * Answers control calls for the "COM7:" driver name and keeps a log of them. Install hands back
 * the registered instance, so its holder can read what callers did; a mutex guards log and
 * counters.
 */
#include "platform/drivers/Com7Simulator.h"

#include "platform/ErrorCodes.h"
#include "platform/files/File.h"

namespace platform {

std::shared_ptr<Com7Simulator> Com7Simulator::Install() {
    auto simulator = std::make_shared<Com7Simulator>();
    InstallStreamDriver(kCom7DriverName, simulator);
    return simulator;
}

void Com7Simulator::Uninstall() { InstallStreamDriver(kCom7DriverName, nullptr); }

std::vector<Com7Simulator::Call> Com7Simulator::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

int Com7Simulator::OpenCount() const {
    std::lock_guard lock(mutex_);
    return openCount_;
}

int Com7Simulator::CloseCount() const {
    std::lock_guard lock(mutex_);
    return closeCount_;
}

bool Com7Simulator::OnOpen() {
    std::lock_guard lock(mutex_);
    ++openCount_;
    return true;
}

void Com7Simulator::OnClose() {
    std::lock_guard lock(mutex_);
    ++closeCount_;
}

bool Com7Simulator::IoControl(uint32_t code, const void* in, uint32_t inSize, void* out, uint32_t outSize,
                              uint32_t* returned) {
    std::lock_guard lock(mutex_);
    // Only presence and size of the buffers are kept; their contents are never read. Logging comes
    // first, so refused calls are listed too.
    calls_.push_back({code, in != nullptr, inSize, out != nullptr, outSize});
    // No code produces output, so the byte count is zero on success and failure alike.
    if (returned != nullptr) *returned = 0;
    if (code == kCom7StartupCode) return true;
    SetLastError(kErrorNotSupported);
    return false;
}

}  // namespace platform
