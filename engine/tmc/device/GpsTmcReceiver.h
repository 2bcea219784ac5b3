#pragma once
// The combined GPS and TMC receiver. A reader thread splits the device's byte stream into
// GPS sentences, which positioning reads through the GpsTmcByteSource side, and RDS group
// lines, which the stream receiver reads through the RdsByteSource side. It has no tuner of
// its own: as an ITmcTuner it is ready while open, records tune requests, and reports
// reception while RDS lines keep arriving. Held through counted pointers; constructed
// without arguments.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/tmc/GpsTmcByteSource.h"
#include "engine/tmc/device/GpsTmcDevice.h"
#include "engine/tmc/device/GpsTmcLineSplitter.h"
#include "engine/tmc/device/GpsTmcSentenceReader.h"
#include "engine/tmc/rds/ITmcTuner.h"
#include "engine/tmc/rds/RdsByteSource.h"
#include "foundation/threads/RecursiveLock.h"
#include "platform/threads/Sync.h"
#include "platform/threads/Thread.h"

// The two byte-source interfaces share Read's signature; these give each side a name.
class GpsTmcRdsSide : public RdsByteSource {
public:
    [[nodiscard]] int32_t Read(uint8_t* buffer, int32_t maximum) final { return ReadRds(buffer, maximum); }
    [[nodiscard]] virtual int32_t ReadRds(uint8_t* buffer, int32_t maximum) = 0;
};

class GpsTmcSentenceSide : public GpsTmcByteSource {
public:
    [[nodiscard]] int32_t Read(uint8_t* buffer, int32_t capacity) final { return ReadSentences(buffer, capacity); }
    [[nodiscard]] virtual int32_t ReadSentences(uint8_t* buffer, int32_t capacity) = 0;
};

class GpsTmcReceiver final : public ITmcTuner, public GpsTmcRdsSide, public GpsTmcSentenceSide {
public:
    static constexpr uint32_t kBaudRate = 38400;
    static constexpr uint32_t kFailurePauseMs = 1000;

    struct TuneRequest {
        int32_t command = 0;
        int32_t value = 0;
        bool operator==(const TuneRequest&) const = default;
    };

    GpsTmcReceiver();
    ~GpsTmcReceiver() override;  // closes

    // "COM<n>:" opens the serial line at the rate; any other name a recording. False when
    // open already or the device does not open (error record set).
    [[nodiscard]] bool Open(const std::wstring& name, uint32_t baud = kBaudRate);
    void Close();
    bool IsOpen() const { return sentences_->open.load(); }

    // RDS lines: the count, 0 when none waits, -1 when closed.
    int32_t ReadRds(uint8_t* buffer, int32_t maximum) override;
    // GPS sentences: the count, 0 when none waits or closed.
    int32_t ReadSentences(uint8_t* buffer, int32_t capacity) override;
    std::unique_ptr<GpsTmcByteSource> Clone() const override;

    bool IsReady() override { return IsOpen(); }
    [[nodiscard]] bool Tune(int32_t command, int32_t value) override;
    int32_t Retune() override;
    int32_t GetFrequency() override { return lastFrequency_.load(); }
    int32_t GetStatus() override;
    int32_t GetRdsHealth() override;
    bool HasRdsData() override { return rdsSinceTune_.load(); }

    std::vector<TuneRequest> TuneRequests() const;
    int RetuneCount() const;
    size_t QueuedRdsBytes() const { return rds_.Bytes(); }
    size_t QueuedSentenceBytes() const { return sentences_->queue.Bytes(); }

private:
    static uint32_t ReaderMain(void* self);
    void ReadLoop();
    bool RdsFresh() const;

    mutable RecursiveLock lock_;  // open and close, the device, the recorded requests
    std::unique_ptr<GpsTmcDevice> device_;
    std::unique_ptr<platform::ThreadObject> reader_;
    platform::Event stopEvent_;  // manual reset
    std::atomic<bool> stop_{false};
    std::shared_ptr<GpsTmcSentenceChannel> sentences_;
    TmcLineQueue rds_;
    GpsTmcLineSplitter splitter_;
    std::atomic<bool> rdsSeen_{false};
    std::atomic<uint32_t> lastRdsTick_{0};
    std::atomic<bool> rdsSinceTune_{false};
    std::atomic<int32_t> lastFrequency_{0};
    std::vector<TuneRequest> tuneRequests_;
    int retunes_ = 0;
};
