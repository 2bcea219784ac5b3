#pragma once
// The language-dependent imperial distances and the speed texts: with US English small
// distances show in feet and large ones in miles of unit 2, with any other language in
// yards and miles of unit 1.
#include <cstdint>
#include <string>

#include "app/formatters/text/UnitDistance.h"
#include "app/formatters/text/UnitSettings.h"

struct DistanceTexts {
    float distance = 0.0f;  // metres
    std::wstring valueText;
    std::wstring unitText;
};

struct UnitSpeed {
    float value = 0.0f;
    int32_t unit = 0;  // 0 km/h, 1 or 2 mph

    // "km/h", "mph", or empty for any other code.
    std::wstring GetUnitText() const;
    std::wstring GetNumberText(int32_t decimals) const { return NumberText(value, decimals); }
};

// The switch points below which feet and yards are shown.
constexpr float kTextFeetSwitch = 304.0f;
constexpr float kTextYardSwitch = 731.0f;
constexpr float kHeightSwitch = 1609.0f;

// Metres in feet or yards below the switch point of the language, miles above.
UnitDistance MakeLocalImperialDistance(float metres, float feetSwitch, float yardSwitch, int32_t languageId);
UnitDistance MakeLocalImperialDistance(float metres, float feetSwitch, float yardSwitch);
// Whole metres as whole miles at 1760 yards and more; below, yards rounded as
// RoundImperialDistance rounds them.
RoundedDistance RoundImperialDistanceUS(int32_t metres);
// Metres below 1609 as yards, up to 10000 as miles with a fraction, above as whole miles.
UnitDistance MakeImperialDistanceFromMetres(float metres);
// The number and unit texts of a distance in metres, in the current unit system.
DistanceTexts MakeDistanceTexts(float metres, const UnitSettings& settings);
DistanceTexts MakeDistanceTexts(float metres);
// km/h as mph.
UnitSpeed MakeImperialSpeed(float kmh);
