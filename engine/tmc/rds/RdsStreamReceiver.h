#pragma once
// Decodes the live RDS text that a tuner queues in an RdsByteSource: reads 8 bytes at a
// time as long as there are any, pauses a second when the queue is empty and five seconds
// after a failed read.
#include <cstdint>

#include "engine/tmc/rds/RdsByteSource.h"
#include "engine/tmc/rds/RdsDecodingReceiver.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/threads/RecursiveLock.h"
#include "platform/threads/Sync.h"

class RdsStreamReceiver : public RdsDecodingReceiver {
public:
    static constexpr int32_t kReadChunk = 8;
    static constexpr uint32_t kEmptyPauseMs = 1000;
    static constexpr uint32_t kFailurePauseMs = 5000;

    RdsStreamReceiver();
    ~RdsStreamReceiver() override;  // releases the source; Run must have ended

    // Until Stop; waits while there is no source.
    void Run() override;

    // Keeps a duplicate of the source (null: none) and wakes the worker when one is set.
    void SetSource(quor::IntfPtr<RdsByteSource> source);

    // A second list told of a rejected service, right after the service-rejected listeners:
    // the onboard server connects its auxiliary component (the tuner controller) here, so
    // that live reception of a station we do not accept makes it search another one.
    TmcListeners<TmcNoValue>& SourceRejectedListeners() { return sourceRejectedListeners_; }
    void NotifyServiceRejected() override;

protected:
    RecursiveLock& InterfaceLock() override { return sourceLock_; }

private:
    enum class Read { NoSource, Bytes, Empty, Failed };
    Read ReadChunk(uint8_t* buffer, int32_t& count);

    RecursiveLock sourceLock_;  // the source and every call into the decoder from outside
    platform::Event sourceEvent_;  // auto-reset
    quor::IntfPtr<RdsByteSource> source_;
    TmcListeners<TmcNoValue> sourceRejectedListeners_;
};
