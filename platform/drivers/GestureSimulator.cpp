/*
 * Answers gesture requests from scripted state and records what was asked. The setters a test
 * calls and the driver callbacks share the same fields under one mutex, so a test may change the
 * script while another thread sends requests. Installing returns the same object the driver table
 * holds, which lets the test go on scripting and inspecting it after code under test has opened
 * the device.
 */
#include "platform/drivers/GestureSimulator.h"

#include <cstring>

#include "platform/ErrorCodes.h"
#include "platform/files/File.h"

namespace platform {

std::shared_ptr<GestureSimulator> GestureSimulator::Install() {
    auto simulator = std::make_shared<GestureSimulator>();
    InstallStreamDriver(kGestureDriverName, simulator);
    return simulator;
}

void GestureSimulator::Uninstall() { InstallStreamDriver(kGestureDriverName, nullptr); }

void GestureSimulator::SetOpenFails(bool fails) {
    std::lock_guard lock(mutex_);
    openFails_ = fails;
}

void GestureSimulator::SetStartFails(bool fails) {
    std::lock_guard lock(mutex_);
    startFails_ = fails;
}

void GestureSimulator::SetResultFails(bool fails) {
    std::lock_guard lock(mutex_);
    resultFails_ = fails;
}

void GestureSimulator::SetResultCode(int32_t code) {
    std::lock_guard lock(mutex_);
    resultCode_ = code;
}

int32_t GestureSimulator::OpenCount() const {
    std::lock_guard lock(mutex_);
    return openCount_;
}

std::vector<uint32_t> GestureSimulator::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void GestureSimulator::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

bool GestureSimulator::OnOpen() {
    std::lock_guard lock(mutex_);
    if (openFails_) {
        SetLastError(kErrorGenFailure);
        return false;
    }
    // Refused opens are not counted. A handle calls OnClose only after an open that succeeded, so
    // the count returns to 0 once the last handle is gone.
    ++openCount_;
    return true;
}

void GestureSimulator::OnClose() {
    std::lock_guard lock(mutex_);
    --openCount_;
}

bool GestureSimulator::IoControl(uint32_t code, const void*, uint32_t, void* out, uint32_t outSize,
                                 uint32_t* returned) {
    std::lock_guard lock(mutex_);
    // Logged before the outcome is decided, so failing and unknown codes show up in Requests too.
    requests_.push_back(code);
    switch (code) {
        case kGestureStart:
            // Leaves the switch for the general failure at the bottom, which both scripted
            // failures share.
            if (startFails_) break;
            return true;
        case kGestureResult:
            if (resultFails_) break;
            if (outSize < kGestureCodeSize) {
                SetLastError(kErrorInsufficientBuffer);
                return false;
            }
            std::memcpy(out, &resultCode_, kGestureCodeSize);
            if (returned) *returned = kGestureCodeSize;
            return true;
        default:
            SetLastError(kErrorNotSupported);
            return false;
    }
    SetLastError(kErrorGenFailure);
    return false;
}

}  // namespace platform
