/*
 * Turns a distance into a number with a unit, and a number into text. The metric and imperial Make
 * functions differ only in the rule they hand to ApplyDistanceRule, which holds a switch point, a
 * factor for each unit and a rounding function for large values. The rounding functions share
 * RoundInSteps and work on whole numbers, cutting rather than rounding to the nearest. Numbers are
 * printed with std::to_chars, so the locale does not affect them.
 */
#include "app/formatters/text/UnitDistance.h"

#include <charconv>
#include <algorithm>
#include <iterator>

#include "app/formatters/text/WholeNumber.h"

namespace {

constexpr float kKilometreSwitch = 1000.0f;
constexpr float kMetresToKilometres = 0.001f;
constexpr float kYardListSwitch = 1609.0f;
constexpr float kYardsToMiles = 1.0f / 1760.0f;
constexpr int32_t kFineStepBelow = 200;
constexpr int32_t kMetresPerKilometre = 1000;
constexpr int32_t kYardsPerMile = 1760;
// "%f" of the largest float has 39 digits before the point; a sign and 7 more fit easily.
constexpr size_t kNumberBuffer = 64;
constexpr int kPrintedDecimals = 6;

// Tens below 200, hundreds below the unit's size, else whole units.
RoundedDistance RoundInSteps(int32_t amount, int32_t unitSize, DistanceUnit small, DistanceUnit large) {
    // Exactly zero is reported in the large unit, while 1 to 9 fall to 0 in the small one.
    // Otherwise the division cuts: with a unit size of 1000, 187 gives 180, 950 gives 900 and 2700
    // gives 2 of the large unit.
    if (amount == 0) return {0, large};
    if (amount < kFineStepBelow) return {(amount / 10) * 10, small};
    if (amount < unitSize) return {(amount / 100) * 100, small};
    return {amount / unitSize, large};
}

}  // namespace

const wchar_t* DistanceUnitText(DistanceUnit unit) {
    static constexpr const wchar_t* kTexts[] = {L"km", L"mi", L"mi", L"m", L"dm", L"cm", L"mm", L"yd", L"ft", L"inch"};
    // The code is the index into the table, so the order of the texts must follow the unit codes.
    // The bounds check turns any other code into an empty text.
    if (unit < 0 || unit >= static_cast<DistanceUnit>(std::size(kTexts))) return L"";
    return kTexts[unit];
}

std::wstring NumberText(float value, int32_t decimals) {
    char buffer[kNumberBuffer];
    const auto printed =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::fixed, kPrintedDecimals);
    const size_t length = printed.ec == std::errc() ? static_cast<size_t>(printed.ptr - buffer) : 0;
    size_t point = 0;
    while (point < length && buffer[point] != '.') ++point;
    if (point == length) return std::wstring(buffer, buffer + length);  // "inf", "nan"

    // Decimals are cut, not rounded; zero or fewer keep the part before the point.
    size_t end = point;
    // The end is capped at the printed length, so asking for more than six decimals adds nothing.
    // For 12.3456 and 2 decimals the point is at 2 and the end at 5, which gives "12.34"; 0.96
    // with 1 decimal gives "0.9".
    if (decimals > 0) end = std::min(length, point + 1 + static_cast<size_t>(decimals));
    // Only the zeros at the end go, then a point left bare; a zero inside the decimals stays.
    if (end > point) {
        while (end > point + 1 && buffer[end - 1] == '0') --end;
        // When all the kept decimals were zeros the point goes too, so 3.0 prints as "3".
        if (end == point + 1) end = point;
    }
    return std::wstring(buffer, buffer + end);
}

UnitDistance ApplyDistanceRule(float value, const DistanceRule& rule) {
    // The switch point itself already belongs to the large unit: in the metric rule 999 stays in
    // metres and 1000 becomes 1 km.
    if (value < rule.switchPoint) return {value * rule.smallFactor, rule.small, 0};
    if (value > distance_factor::kUpperSwitch) {
        // The rounding function gets the value before any factor is applied. Only its number is
        // used and the unit comes from the rule, so it must answer in the large unit for values
        // this big: 12700 m gives 12 km.
        return {static_cast<float>(rule.round(TruncateToInt32(value)).value), rule.large, 0};
    }
    return {value * rule.largeFactor, rule.large, 1};
}

UnitDistance MakeMetricDistance(float metres) {
    static constexpr DistanceRule kRule{kKilometreSwitch, 1.0f, distance_unit::kMetre, kMetresToKilometres,
                                        distance_unit::kKilometre, &RoundMetricDistance};
    return ApplyDistanceRule(metres, kRule);
}

UnitDistance MakeImperialDistance(float value) {
    static constexpr DistanceRule kRule{kYardListSwitch, 1.0f, distance_unit::kYard, kYardsToMiles, distance_unit::kMile,
                                        &RoundImperialDistance};
    return ApplyDistanceRule(value, kRule);
}

RoundedDistance RoundMetricDistance(int32_t metres) {
    return RoundInSteps(metres, kMetresPerKilometre, distance_unit::kMetre, distance_unit::kKilometre);
}

RoundedDistance RoundImperialDistance(int32_t metres) {
    // The steps and the mile limit count yards, so the conversion comes first: 300 m is about 328
    // yards and is given as 300.
    const int32_t yards = TruncateToInt32(static_cast<float>(metres) * distance_factor::kMetresToYards);
    return RoundInSteps(yards, kYardsPerMile, distance_unit::kYard, distance_unit::kMile);
}
