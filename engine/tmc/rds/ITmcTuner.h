#pragma once
// The tuner that the tuner controller drives (the RDS-TMC tuner adapter, the GPS-TMC
// receiver). Besides its operations it raises five listener lists; implementations notify
// them from their own threads.
#include <cstdint>
#include <vector>

#include "engine/tmc/TmcListeners.h"

struct TmcStationEvent {
    int32_t frequency = 0;  // units of 100 kHz
    int32_t piCode = 0;
    const wchar_t* name = nullptr;
};

class ITmcTuner {
public:
    virtual ~ITmcTuner() = default;

    virtual bool IsReady() = 0;
    // Command code and value as the tuner controller gives them; false when refused.
    [[nodiscard]] virtual bool Tune(int32_t command, int32_t value) = 0;
    // Tunes again to the last tuned frequency and returns it.
    virtual int32_t Retune() = 0;
    // Units of 100 kHz.
    virtual int32_t GetFrequency() = 0;
    // 0 no reception, 1 busy, 2 receiving.
    virtual int32_t GetStatus() = 0;
    // -1 when unknown.
    virtual int32_t GetRdsHealth() = 0;
    // True once RDS data arrived since the last tuning.
    virtual bool HasRdsData() = 0;

    TmcListeners<const TmcStationEvent*>& StationListeners() { return station_; }
    TmcListeners<const std::vector<int32_t>*>& AlternativeFrequencyListeners() { return alternativeFrequencies_; }
    TmcListeners<const wchar_t*>& TextListeners() { return text_; }
    TmcListeners<int32_t>& FrequencyListeners() { return frequency_; }
    TmcListeners<uint8_t>& ReceptionFlagListeners() { return receptionFlag_; }

private:
    TmcListeners<const TmcStationEvent*> station_;
    TmcListeners<const std::vector<int32_t>*> alternativeFrequencies_;
    TmcListeners<const wchar_t*> text_;
    TmcListeners<int32_t> frequency_;
    TmcListeners<uint8_t> receptionFlag_;
};
