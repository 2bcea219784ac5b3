/*
 * Turns the TMC manager's state and tuner readings into a signal level, a frequency text and a
 * state text, then passes the same record on for the settings page's rows. The result is that of
 * the last step, so the tuner fields may already be new when it is false.
 */
#include "app/formatters/traffic/CTunerInfoFormatter.h"

#include <string>

#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/traffic/TmcRowBuilder.h"
#include "engine/tmc/ITMCManager.h"

namespace {

constexpr int32_t kTunerNoTunerTextId = 970;
constexpr int32_t kTunerSearchingTextId = 971;
constexpr int32_t kTunerNone = 0;
constexpr int32_t kTunerSearching = 1;
constexpr int32_t kTunerReceiving = 2;
constexpr int32_t kTunerBestQuality = 10;

}  // namespace

CGUIString TunerFrequencyText(int32_t frequency) {
    std::string text = std::to_string(frequency);
    // The comma goes before the last digit: 1017 becomes "101,7 Mhz". The number has at least one
    // digit, so size() - 1 cannot wrap.
    text.insert(text.size() - 1, ",");
    return CGUIString((text + " Mhz").c_str());
}

int32_t TunerSignalLevel(int32_t quality) {
    // Integer division pairs the qualities: 1 and 2 both give 1, 9 and 10 both give 5. Without the
    // range check 11 would give 6, beyond the five steps.
    return quality >= 1 && quality <= kTunerBestQuality ? (quality + 1) / 2 : 0;
}

bool CTunerInfoFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<TunerInfoData*>(&record);
    const quor::IntfPtr<ITMCManager> tmc = CurrentTmcManager();
    if (data == nullptr || !tmc) return false;
    const int32_t state = tmc->GetStatus().state;
    int32_t frequency = 0;
    int32_t quality = 0;
    std::wstring station;
    int32_t piCode = 0;
    tmc->GetTunerInfo(frequency, quality, station, piCode);
    if (state == kTunerNone) {
        data->signalLevel = 0;
        data->frequencyText = CGUIString();
        data->stateText = TrafficText(kTunerNoTunerTextId);
    } else if (state == kTunerSearching) {
        data->signalLevel = 0;
        // While searching, a frequency of 0 gives an empty text rather than ",0 Mhz".
        data->frequencyText = frequency != 0 ? TunerFrequencyText(frequency) : CGUIString();
        data->stateText = TrafficText(kTunerSearchingTextId);
    } else if (state == kTunerReceiving) {
        data->signalLevel = TunerSignalLevel(quality);
        data->frequencyText = TunerFrequencyText(frequency);
        data->stateText = WStringToGUIString(station);
    }
    return FillSettingsPageRecord(pageType_, *data);
}
