#pragma once
// The compass of the device's map screen: whether it is shown, and which of the eight
// compass pictures fits the map's heading (8 without a fix). The map turns with the
// vehicle, so north lies opposite the heading: the directions count the other way round
// than the direction field's.
#include <cstdint>
#include <functional>
#include <optional>

#include "app/formatters/map/CDirectionFieldFormatter.h"

// The direction field's record with the compass setting.
struct DeviceCompassData : DirectionFieldData {
    bool shown = true;
};

class CDeviceCompassFormatter final : public CDirectionFieldFormatter {
public:
    static constexpr const wchar_t* kCompassSettingKey = L"/Settings/Display/Compass";
    // The map control's heading in degrees; none without a map control.
    using HeadingSource = std::function<std::optional<double>()>;

    // Fills a DeviceCompassData (a plain direction field record gets the direction only);
    // false for another record.
    bool GetData(FormatterRecord& record) override;

    // Tests: this heading in place of the map control's (empty: the map control's again).
    static void SetHeadingSourceForTesting(HeadingSource source);
};

// The compass picture of a heading in degrees: 0 north-up, then 7 down to 1 as the heading
// turns clockwise in sectors of 45 degrees centred on the eight directions; headings outside
// 0 to 360 are brought into it first. 8 for a heading that is not a number or infinite.
int32_t CompassDirectionOfHeading(double heading);
