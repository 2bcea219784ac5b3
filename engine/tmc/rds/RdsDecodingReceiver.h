#pragma once
// The part the file and the stream receiver share: the decoder, the stop event and the
// handling of each chunk of RDS text read. The operations below take the receiver's own
// lock (InterfaceLock) and forward to the decoder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/tmc/rds/RdsGroupDecoder.h"
#include "engine/tmc/rds/RdsReceiver.h"
#include "platform/threads/Sync.h"

class RecursiveLock;

class RdsDecodingReceiver : public RdsReceiver {
public:
    // Completed messages are delivered after this wait on the stop event, so at most one
    // message a second reaches the listeners and a stop cancels a pending delivery.
    static constexpr uint32_t kDeliveryPauseMs = 1000;

    RdsDecodingReceiver();  // decoder with mask 0 and source tag 1
    ~RdsDecodingReceiver() override;

    void Stop() override;
    [[nodiscard]] bool StartRawLog(const std::wstring& devicePath);
    void StopRawLog();
    void SetServiceMask(uint32_t mask);
    bool TestServiceMask(uint32_t bits);
    void SetOption(uint32_t value);
    uint32_t GetOption();
    void SetSourceTag(int32_t tag);
    void SetReceiverSetting(int32_t setting) override { SetSourceTag(setting); }

protected:
    // The file lock or the source lock.
    virtual RecursiveLock& InterfaceLock() = 0;

    RdsGroupDecoder& Decoder() { return decoder_; }
    platform::Event& StopEvent() { return stopEvent_; }
    // Tested without waiting; consumes the request, after which Run ends.
    bool StopRequested();
    // Logs the bytes, feeds them, tells about a rejected service and delivers completed
    // messages. False when a stop request ended the work.
    bool ProcessBytes(const uint8_t* bytes, size_t count);

private:
    platform::Event stopEvent_;  // auto-reset
    RdsGroupDecoder decoder_;
};
