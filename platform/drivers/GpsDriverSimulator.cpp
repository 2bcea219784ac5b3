/*
 * Plays a GPS device whose reader blocks in one request until text is queued, then fetches it with
 * another. Test calls and requests share the state under one mutex, and a condition variable wakes
 * the blocked reader when a text is pushed or an end-wait arrives. A typical reader waits, reads,
 * and is released at shutdown by an end-wait from another thread.
 */
#include "platform/drivers/GpsDriverSimulator.h"

#include <algorithm>
#include <cstring>

#include "platform/ErrorCodes.h"
#include "platform/files/File.h"

namespace platform {

std::shared_ptr<GpsDriverSimulator> GpsDriverSimulator::Install() {
    auto driver = std::make_shared<GpsDriverSimulator>();
    InstallStreamDriver(L"GPS1:", driver);
    return driver;
}

void GpsDriverSimulator::Uninstall() { InstallStreamDriver(L"GPS1:", nullptr); }

// Changes only the size that kGetBufferSize reports; kReadText is limited by the caller's output
// size.
void GpsDriverSimulator::SetBufferSize(uint32_t size) {
    std::lock_guard lock(mutex_);
    bufferSize_ = size;
}

void GpsDriverSimulator::PushText(const std::string& bytes) {
    std::lock_guard lock(mutex_);
    texts_.push_back(bytes);
    changed_.notify_all();
}

void GpsDriverSimulator::ClearTexts() {
    std::lock_guard lock(mutex_);
    texts_.clear();
}

void GpsDriverSimulator::SetOpenFails(bool fails) {
    std::lock_guard lock(mutex_);
    openFails_ = fails;
}

void GpsDriverSimulator::SetCodeFails(uint32_t code, bool fails) {
    std::lock_guard lock(mutex_);
    // One bit per code: failing code 2 sets 1u << 2, which is 4. Codes from 32 up are ignored,
    // since shifting a 32-bit value that far is undefined.
    if (code < 32) failingCodes_ = fails ? (failingCodes_ | (1u << code)) : (failingCodes_ & ~(1u << code));
}

int GpsDriverSimulator::EndWaitCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(endWaits_);
}

bool GpsDriverSimulator::OnOpen() {
    std::lock_guard lock(mutex_);
    if (openFails_) {
        SetLastError(kErrorFileNotFound);
        return false;
    }
    return true;
}

bool GpsDriverSimulator::IoControl(uint32_t code, const void*, uint32_t, void* out, uint32_t outSize,
                                   uint32_t* returned) {
    // A unique_lock, because the wait below must release the mutex for PushText or an end-wait to
    // get in.
    std::unique_lock lock(mutex_);
    // Tested before the switch, so a failing kEndWait is neither counted nor wakes anyone.
    if (code < 32 && (failingCodes_ & (1u << code))) {
        SetLastError(kErrorGenFailure);
        return false;
    }
    switch (code) {
        case kWaitForData: {
            // Data, or an end-wait: one sent before the wait began still ends it, so a stop
            // racing with the reader is not lost.
            changed_.wait(lock, [&] { return !texts_.empty() || endPending_; });
            // The flag holds one pending end, not a count: several end-waits sent before a wait
            // release it once. Texts stay queued until read, so the next wait returns at once
            // while some remain.
            endPending_ = false;
            return true;
        }
        case kGetBufferSize:
            if (outSize < 4) {
                SetLastError(kErrorInsufficientBuffer);
                return false;
            }
            std::memcpy(out, &bufferSize_, 4);
            if (returned) *returned = 4;
            return true;
        case kReadText: {
            if (texts_.empty()) {
                if (outSize > 0) static_cast<char*>(out)[0] = '\0';
                return true;
            }
            const std::string text = texts_.front();
            // The text leaves the queue whole, even if only part fits: with 10 bytes queued and
            // room for 4, the caller gets 4 and the other 6 are dropped.
            texts_.pop_front();
            const uint32_t n = std::min<uint32_t>(outSize, static_cast<uint32_t>(text.size()));
            std::memcpy(out, text.data(), n);
            if (returned) *returned = n;
            return true;
        }
        case kEndWait:
            ++endWaits_;
            endPending_ = true;
            changed_.notify_all();
            return true;
        default:
            SetLastError(kErrorNotSupported);
            return false;
    }
}

}  // namespace platform
