// libFuzzer entry for the texts that come with map data and settings: the key-value
// information of points of interest, the lane-connection text of lane records, and the
// "|"-separated routing profile texts. The first byte picks the separator and the lane
// counts; the rest is the text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/records/LaneConnectivityRecord.h"
#include "foundation/records/LookupSectionValue.h"
#include "foundation/records/RoutingPreferenceFactors.h"
#include "foundation/records/RoutingSpeedProfile.h"
#include "platform/text/TextConvert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t control = data[0];
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::wstring text = platform::Cp1252ToWide(bytes);

    const wchar_t separator = (control & 1) ? L'~' : L'|';
    (void)LookupSectionValue(text, L"ExtPoi", L"id", L"-", separator);
    (void)LookupSectionValue(text, L"", L"section", L"-", separator);

    LaneConnectivityFields fields;
    fields.fromLaneCount = static_cast<int16_t>(control >> 4);
    fields.toLaneCount = static_cast<int16_t>(control & 0x0F);
    const LaneConnectivityRecordPtr lanes = LaneConnectivityRecord::Create(fields, bytes);
    if (lanes) {
        for (int lane = 0; lane <= 10; ++lane) (void)lanes.Connections(lane);
    }

    RoutingSpeedProfile speeds;
    (void)speeds.Parse(text);
    RoutingPreferenceFactors factors;
    (void)factors.Parse(text);
    return 0;
}
