// libFuzzer entry for the automatic-volume table: the input is the setting's text (one byte
// per character, as the settings store hands it over), read into steps and asked for the
// volume at speeds around every step and at the ends of the range.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/guidance/speech/CAutoVolumeTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    const std::wstring text(data, data + size);
    CAutoVolumeTable table;
    table.SetSteps(text);
    for (const CAutoVolumeStep& step : table.Steps()) {
        for (int delta : {-1, 0, 1}) static_cast<void>(table.GetVolumeForSpeed(step.speed + delta));
    }
    for (int speed : {INT_MIN, -1, 0, 50, 130, 32767, 32768, INT_MAX}) static_cast<void>(table.GetVolumeForSpeed(speed));
    return 0;
}
