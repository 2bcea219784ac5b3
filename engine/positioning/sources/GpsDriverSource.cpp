/*
 * Reads zero-terminated text from a stream driver, using control codes to wait for data, fetch it
 * and end the wait. The reader thread blocks inside the driver while Stop, on another thread, sets
 * an event and sends the end-wait code. Both work on their own shared reference to the handle, so
 * a Close in between cannot destroy it during a call. The mutex guards the members and is not held
 * during the wait.
 */
#include "engine/positioning/sources/GpsDriverSource.h"

#include <cstring>

namespace {

constexpr uint32_t kWaitForData = 0;
constexpr uint32_t kGetBufferSize = 1;
constexpr uint32_t kReadText = 2;
constexpr uint32_t kEndWait = 3;

}  // namespace

GpsDriverSource::~GpsDriverSource() = default;

bool GpsDriverSource::Open() {
    std::lock_guard lock(moduleMutex_);
    if (driver_) return true;
    std::shared_ptr<platform::StreamDriverHandle> driver = platform::StreamDriverHandle::Open(L"GPS1:");
    if (!driver) return false;
    uint32_t size = 0;
    // The size is asked for once per open. If that fails, or the size is above 2048, the open
    // still succeeds but Read gives -1, so the loop reconnects.
    const bool sized = driver->IoControl(kGetBufferSize, nullptr, 0, &size, 4);
    bufferSize_ = sized ? size : 0;
    readable_ = sized && size <= kMaxDriverBuffer;
    driver_ = std::move(driver);
    return true;
}

bool GpsDriverSource::Close() {
    std::lock_guard lock(moduleMutex_);
    if (!driver_) return false;
    driver_.reset();
    return true;
}

int GpsDriverSource::Read(uint8_t* buffer, int capacity) {
    std::lock_guard lock(moduleMutex_);
    // The driver is given the full buffer size to write, so a size the caller's buffer cannot hold
    // must be refused before the call.
    if (!driver_ || !readable_ || bufferSize_ == 0 || bufferSize_ > static_cast<uint32_t>(capacity)) return -1;
    if (!driver_->IoControl(kReadText, nullptr, 0, buffer, bufferSize_)) return -1;
    const void* end = std::memchr(buffer, 0, bufferSize_);
    if (!end) return -1;  // no terminator within the driver's buffer
    // The length leaves out the terminator: three characters and a zero give 3. Empty text gives
    // 0, which Run treats as a failed read.
    return static_cast<int>(static_cast<const uint8_t*>(end) - buffer);
}

bool GpsDriverSource::WaitForData() {
    // Polls without waiting and passes the stop on to the loop's own event. False makes the loop
    // start another pass, where StopRequested sees it.
    if (platform::WaitForSingleObject(&driverStopEvent_, 0) == platform::kWaitObject0) {
        SignalStop();
        return false;
    }
    std::shared_ptr<platform::StreamDriverHandle> driver;
    {
        std::lock_guard lock(moduleMutex_);
        driver = driver_;
    }
    // Not under the module lock: Stop must be able to send the end-wait meanwhile.
    if (driver) (void)driver->IoControl(kWaitForData, nullptr, 0, nullptr, 0);
    return true;
}

void GpsDriverSource::Stop() {
    // The driver stop event is looked at only in WaitForData, so a paused loop has to be woken to
    // get there.
    SetPaused(false);
    // Set before the end-wait goes out, so that a reader released by it finds the event at its
    // next WaitForData.
    driverStopEvent_.Set();
    std::shared_ptr<platform::StreamDriverHandle> driver;
    {
        std::lock_guard lock(moduleMutex_);
        driver = driver_;
    }
    if (driver) (void)driver->IoControl(kEndWait, nullptr, 0, nullptr, 0);
}
