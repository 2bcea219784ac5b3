/*
 * Wraps a named platform semaphore that starts free, so the first Wait succeeds without a Release
 * and one holder at a time gets through.
 */
#include "foundation/threads/CGUISemaphore.h"

#include "foundation/strings/CGUIString.h"
#include "platform/threads/Sync.h"

CGUISemaphore::CGUISemaphore() = default;
CGUISemaphore::~CGUISemaphore() = default;

bool CGUISemaphore::Create(const char* name) {
    constexpr long kInitialCount = 1;
    constexpr long kMaximumCount = 1;
    const std::wstring wideName = GUIStringToWString(CGUIString(name));
    // Replaces any semaphore held before, even when creation fails and leaves null.
    semaphore_ = platform::CreateNamedSemaphore(wideName, kInitialCount, kMaximumCount);
    return semaphore_ != nullptr;
}

bool CGUISemaphore::Wait(int timeoutMs) {
    if (!semaphore_) return false;
    // The cast turns -1 into 0xFFFFFFFF, the endless wait.
    return platform::WaitForSingleObject(semaphore_.get(), static_cast<uint32_t>(timeoutMs)) ==
           platform::kWaitObject0;
}

bool CGUISemaphore::Release() { return semaphore_ && semaphore_->Release(1); }

void CGUISemaphore::Close() { semaphore_.reset(); }
