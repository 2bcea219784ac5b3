#pragma once
// The listener lists of the tuner controller: the reception quality it evaluates and the
// tuner events it relays, so that listeners can follow the tuner through the controller.
// Each list locks itself; listeners run on the thread that notifies.
#include <cstdint>

#include "engine/tmc/TmcListeners.h"
#include "engine/tmc/rds/ITmcTuner.h"

struct TunerQuality {
    int32_t health = 0;
    int32_t status = 0;
    bool operator==(const TunerQuality&) const = default;
};

class TunerEventSource {
public:
    TunerEventSource() = default;
    virtual ~TunerEventSource() = default;
    TunerEventSource(const TunerEventSource&) = delete;
    TunerEventSource& operator=(const TunerEventSource&) = delete;

    // On each change of health or status, and (0, 0) when a search starts.
    TmcListeners<TunerQuality>& QualityListeners() { return quality_; }
    TmcListeners<const TmcStationEvent*>& StationListeners() { return station_; }
    TmcListeners<int32_t>& FrequencyListeners() { return frequency_; }
    TmcListeners<uint8_t>& ReceptionFlagListeners() { return receptionFlag_; }
    TmcListeners<const wchar_t*>& TextListeners() { return text_; }
    // Kept for listeners that register with every list; never notified.
    TmcListeners<TmcNoValue>& SpareListeners() { return spare_; }

protected:
    void NotifyQuality(TunerQuality quality) { quality_.Notify(quality); }
    void NotifyStation(const TmcStationEvent* station) { station_.Notify(station); }
    void NotifyFrequency(int32_t frequency) { frequency_.Notify(frequency); }
    void NotifyReceptionFlag(uint8_t flag) { receptionFlag_.Notify(flag); }
    void NotifyText(const wchar_t* text) { text_.Notify(text); }

private:
    TmcListeners<TunerQuality> quality_;
    TmcListeners<const TmcStationEvent*> station_;
    TmcListeners<int32_t> frequency_;
    TmcListeners<uint8_t> receptionFlag_;
    TmcListeners<const wchar_t*> text_;
    TmcListeners<TmcNoValue> spare_;
};
