/*
 * Carries chunks of RDS text through the decoder to the listeners. ProcessBytes runs on the
 * receiver's worker, while the setters come in from outside under the interface lock. The stop
 * event links the two sides: Stop sets it, and the worker tests it between pieces of a chunk and
 * during the delivery pause.
 */
#include "engine/tmc/rds/RdsDecodingReceiver.h"

#include "foundation/threads/RecursiveLock.h"

RdsDecodingReceiver::RdsDecodingReceiver() : stopEvent_(false, false) {}

RdsDecodingReceiver::~RdsDecodingReceiver() = default;

void RdsDecodingReceiver::Stop() {
    RecursiveLockGuard guard(InterfaceLock());
    stopEvent_.Set();
}

bool RdsDecodingReceiver::StartRawLog(const std::wstring& devicePath) {
    RecursiveLockGuard guard(InterfaceLock());
    return decoder_.StartRawLog(devicePath);
}

void RdsDecodingReceiver::StopRawLog() {
    RecursiveLockGuard guard(InterfaceLock());
    decoder_.StopRawLog();
}

void RdsDecodingReceiver::SetServiceMask(uint32_t mask) {
    RecursiveLockGuard guard(InterfaceLock());
    decoder_.SetServiceMask(mask);
}

bool RdsDecodingReceiver::TestServiceMask(uint32_t bits) {
    RecursiveLockGuard guard(InterfaceLock());
    return decoder_.TestServiceMask(bits);
}

void RdsDecodingReceiver::SetOption(uint32_t value) {
    RecursiveLockGuard guard(InterfaceLock());
    decoder_.SetOption(value);
}

uint32_t RdsDecodingReceiver::GetOption() {
    RecursiveLockGuard guard(InterfaceLock());
    return decoder_.GetOption();
}

void RdsDecodingReceiver::SetSourceTag(int32_t tag) {
    RecursiveLockGuard guard(InterfaceLock());
    decoder_.SetSourceTag(tag);
}

// The event is auto-reset, so a true result uses up the request: the caller must end its run, or
// the stop is lost.
bool RdsDecodingReceiver::StopRequested() {
    return platform::WaitForSingleObject(&stopEvent_, 0) != platform::kWaitTimeout;
}

bool RdsDecodingReceiver::ProcessBytes(const uint8_t* bytes, size_t count) {
    decoder_.WriteRaw(bytes, count);
    size_t done = 0;
    while (done < count) {
        if (StopRequested()) return false;
        // Feed returns early after a completed message, so the message is handled here before the
        // rest of the chunk can overwrite it.
        const size_t consumed = decoder_.Feed(bytes + done, count - done);
        if (consumed == 0) break;  // cannot happen; never spin on it
        done += consumed;
        // Checked first: while the service is rejected, the message is not taken from the decoder.
        if (decoder_.HasServiceInfo() && !decoder_.IsServiceAccepted()) {
            NotifyServiceRejected();
        } else if (decoder_.IsMessageReady()) {
            // This wait also consumes the stop request, hence the immediate return of false.
            if (platform::WaitForSingleObject(&stopEvent_, kDeliveryPauseMs) != platform::kWaitTimeout) return false;
            NotifyMessage(decoder_.TakeMessage());
        }
    }
    return true;
}
