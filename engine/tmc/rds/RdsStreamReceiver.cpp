/*
 * Feeds the inherited decoder from a replaceable byte source until a stop is signalled. ReadChunk
 * looks at the source under sourceLock_ and reports one of four outcomes, and Run answers each
 * with a wait, a status or decoding. The waits happen with the lock released, so SetSource can
 * install another source while the worker sleeps.
 */
#include "engine/tmc/rds/RdsStreamReceiver.h"

#include <utility>

RdsStreamReceiver::RdsStreamReceiver() : sourceEvent_(false, false) {}

RdsStreamReceiver::~RdsStreamReceiver() = default;

void RdsStreamReceiver::Run() {
    // As in the file receiver, an early Stop is kept rather than reset.
    Decoder().Reset();
    for (;;) {
        uint8_t buffer[kReadChunk];
        int32_t count = 0;
        switch (ReadChunk(buffer, count)) {
            case Read::NoSource: {
                platform::Waitable* const events[] = {&StopEvent(), &sourceEvent_};
                const uint32_t woken = platform::WaitForMultipleObjects(2, events, false, platform::kInfinite);
                // Every result but the source event ends the loop, a failed wait included.
                if (woken != platform::kWaitObject0 + 1) return;
                break;
            }
            case Read::Empty:
                if (platform::WaitForSingleObject(&StopEvent(), kEmptyPauseMs) != platform::kWaitTimeout) return;
                break;
            case Read::Failed:
                NotifyStatus(kStatusReadFailed);
                if (platform::WaitForSingleObject(&StopEvent(), kFailurePauseMs) != platform::kWaitTimeout) return;
                break;
            case Read::Bytes:
                if (!ProcessBytes(buffer, static_cast<size_t>(count))) return;
                break;
        }
    }
}

void RdsStreamReceiver::SetSource(quor::IntfPtr<RdsByteSource> source) {
    RecursiveLockGuard guard(sourceLock_);
    source_ = nullptr;
    source_ = std::move(source);
    // The event stays set until a wait consumes it, so a source installed before Run starts
    // waiting is not missed.
    if (source_) sourceEvent_.Set();
}

void RdsStreamReceiver::NotifyServiceRejected() {
    RdsDecodingReceiver::NotifyServiceRejected();
    sourceRejectedListeners_.Notify(TmcNoValue{});
}

RdsStreamReceiver::Read RdsStreamReceiver::ReadChunk(uint8_t* buffer, int32_t& count) {
    RecursiveLockGuard guard(sourceLock_);
    if (!source_) return Read::NoSource;
    // Read runs under the lock, so SetSource cannot release the source in the middle of it.
    count = source_->Read(buffer, kReadChunk);
    if (count == 0) return Read::Empty;
    // A source that claims more than it was asked for is as broken as one that fails.
    if (count < 0 || count > kReadChunk) return Read::Failed;
    return Read::Bytes;
}
