#pragma once
// The RDS-TMC tuner receiver: drives the tuner library as an ITmcTuner for the tuner
// controller and queues every raw RDS group the library reports as one line of text for
// the stream receiver ("%04X%04X%04X%04X\n"). The library's station, alternative-frequency,
// text, frequency and reception-flag events are relayed to the tuner's listener lists on
// the library's thread, bounded to what a station can really send. Held through counted
// pointers; constructed without arguments and opened on the installed tuner library.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/tmc/device/TmcLineQueue.h"
#include "engine/tmc/rds/ITmcTuner.h"
#include "engine/tmc/rds/RdsByteSource.h"
#include "foundation/threads/RecursiveLock.h"
#include "platform/tuner/TmcTunerLibrary.h"

class RdsTmcReceiver final : public ITmcTuner, public RdsByteSource, private platform::TmcTunerEvents {
public:
    RdsTmcReceiver() = default;
    ~RdsTmcReceiver() override;  // closes

    // Opens the installed tuner library; false (error record set) when there is none or
    // it cannot be opened. Open while open is refused.
    [[nodiscard]] bool Open();
    // Closes the library and empties the queue.
    void Close();
    bool IsOpen() const { return open_.load(); }

    // The library command for a controller command code (0 for codes it does not know).
    static int32_t TranslateCommand(int32_t code);

    bool IsReady() override;
    [[nodiscard]] bool Tune(int32_t command, int32_t value) override;
    int32_t Retune() override;
    int32_t GetFrequency() override;
    int32_t GetStatus() override;
    int32_t GetRdsHealth() override;
    bool HasRdsData() override;

    [[nodiscard]] int32_t Read(uint8_t* buffer, int32_t maximum) override;
    // For tests and diagnostics: bytes waiting.
    size_t QueuedBytes() const { return queue_.Bytes(); }

private:
    void OnRawGroup(uint16_t a, uint16_t b, uint16_t c, uint16_t d) override;
    void OnStation(int32_t frequency, int32_t piCode, const wchar_t* name) override;
    void OnAlternativeFrequencies(const int32_t* frequencies, size_t count) override;
    void OnText(const wchar_t* text) override;
    void OnFrequency(int32_t frequency) override;
    void OnReceptionFlag(uint8_t flag) override;

    RecursiveLock lock_;  // the library pointer and every command to it
    std::shared_ptr<platform::TmcTunerLibrary> library_;
    std::atomic<bool> open_{false};
    std::atomic<bool> rdsData_{false};
    std::atomic<int32_t> lastFrequency_{0};
    TmcLineQueue queue_;
};
