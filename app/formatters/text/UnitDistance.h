#pragma once
// The distance-display library that the formatters share: unit codes and their texts, the
// rules that pick a unit for a distance, the rules that round whole metres for display,
// and the number text. Pure functions on small values; they run once per shown distance.
#include <cstdint>
#include <string>

// Unit codes; any other code has no text.
using DistanceUnit = int32_t;
namespace distance_unit {
constexpr DistanceUnit kKilometre = 0;
constexpr DistanceUnit kMile = 1;
constexpr DistanceUnit kMileUS = 2;  // same text as kMile
constexpr DistanceUnit kMetre = 3;
constexpr DistanceUnit kDecimetre = 4;
constexpr DistanceUnit kCentimetre = 5;
constexpr DistanceUnit kMillimetre = 6;
constexpr DistanceUnit kYard = 7;
constexpr DistanceUnit kFoot = 8;
constexpr DistanceUnit kInch = 9;
}  // namespace distance_unit

namespace distance_factor {
constexpr float kMetresToYards = 1.0936133f;
constexpr float kUpperSwitch = 10000.0f;  // metres or yards: above it whole kilometres or miles
}  // namespace distance_factor

// The text of a distance unit code; empty outside 0 to 9.
const wchar_t* DistanceUnitText(DistanceUnit unit);

// "%f" of value (6 decimals, locale-independent), then at most decimals digits after the
// point (cut, not rounded), then trailing zeros after the point and a bare point go.
std::wstring NumberText(float value, int32_t decimals);

struct UnitDistance {
    float value = 0.0f;  // already in unit
    DistanceUnit unit = distance_unit::kMetre;
    int32_t fractional = 0;  // 1: scaled into kilometres or miles, may carry a fraction

    std::wstring GetUnitText() const { return DistanceUnitText(unit); }
    std::wstring GetNumberText(int32_t decimals) const { return NumberText(value, decimals); }
    // As many decimals as the fractional flag says.
    std::wstring GetNumberTextAuto() const { return NumberText(value, fractional != 0 ? 1 : 0); }
};

struct RoundedDistance {
    int32_t value = 0;
    DistanceUnit unit = distance_unit::kKilometre;
};

// The three steps of every unit rule: below the switch point the small unit, up to the
// upper switch point the large one with a fraction, above it whole large units as the
// rounding gives them.
struct DistanceRule {
    float switchPoint;
    float smallFactor;
    DistanceUnit small;
    float largeFactor;
    DistanceUnit large;
    RoundedDistance (*round)(int32_t);
};
UnitDistance ApplyDistanceRule(float value, const DistanceRule& rule);

// Metres: below 1000 as metres, up to 10000 as kilometres with a fraction, above as
// whole kilometres.
UnitDistance MakeMetricDistance(float metres);
// A value of the blocking distances' yard list: below 1609 as yards, up to 10000 divided
// by 1760 into miles, above through RoundImperialDistance as whole miles.
UnitDistance MakeImperialDistance(float value);
// Whole metres rounded down to tens (below 200), hundreds (below 1000) or kilometres.
RoundedDistance RoundMetricDistance(int32_t metres);
// Whole metres as yards rounded down to tens (below 200), hundreds (below 1760) or miles.
RoundedDistance RoundImperialDistance(int32_t metres);
