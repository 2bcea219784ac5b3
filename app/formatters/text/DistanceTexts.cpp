/*
 * Builds distance and speed texts for which the language can matter as well as the unit system.
 * MakeDistanceTexts chooses the imperial or the metric path from the settings and packs the number
 * and unit texts beside the unchanged metres. The overloads without settings or language read the
 * current settings and pass them on, so the fuller overloads depend on their arguments alone.
 */
#include "app/formatters/text/DistanceTexts.h"

#include "app/formatters/text/WholeNumber.h"

namespace {

constexpr float kMetresToFeet = 3.2808399f;
constexpr float kMetresToMiles = 0.000621371f;
constexpr float kWholeMilesAbove = 16093.0f;
constexpr float kYardsBelow = 1609.0f;
constexpr double kKmhToMph = 0.6213722222;

}  // namespace

std::wstring UnitSpeed::GetUnitText() const {
    if (unit == 0) return L"km/h";
    if (unit == 1 || unit == 2) return L"mph";
    return std::wstring();
}

UnitDistance MakeLocalImperialDistance(float metres, float feetSwitch, float yardSwitch, int32_t languageId) {
    // The language selects the small unit, its switch point and the code of the mile. With the
    // text switches of 304 and 731, a distance of 400 m is already in miles for US English but
    // still in yards for other languages.
    const bool us = languageId == UnitSettings::kUsEnglish;
    const DistanceUnit mile = us ? distance_unit::kMileUS : distance_unit::kMile;
    if (us && metres < feetSwitch) return {metres * kMetresToFeet, distance_unit::kFoot, 0};
    if (!us && metres < yardSwitch) return {metres * distance_factor::kMetresToYards, distance_unit::kYard, 0};
    // Past this point the fraction is dropped by whole-number division: 20000 m is about 12.4
    // miles and gives 12.
    if (metres > kWholeMilesAbove) {
        const int32_t whole = TruncateToInt32(metres);
        const RoundedDistance r = us ? RoundImperialDistanceUS(whole) : RoundImperialDistance(whole);
        // Only the rounded number is taken from r. Both rounding functions report kMile, so the
        // unit has to come from the language to keep the US code.
        return {static_cast<float>(r.value), mile, 0};
    }
    return {metres * kMetresToMiles, mile, 1};
}

UnitDistance MakeLocalImperialDistance(float metres, float feetSwitch, float yardSwitch) {
    return MakeLocalImperialDistance(metres, feetSwitch, yardSwitch, CurrentUnitSettings().languageId);
}

// Below a mile the yards are yards here too: reporting them as feet would show 1759 yards
// as "1700 ft".
RoundedDistance RoundImperialDistanceUS(int32_t metres) { return RoundImperialDistance(metres); }

UnitDistance MakeImperialDistanceFromMetres(float metres) {
    // The two factors apply below the upper switch. Beyond it RoundImperialDistance gets the plain
    // metres and converts them to yards itself, so they must not be scaled beforehand.
    static constexpr DistanceRule kRule{kYardsBelow, distance_factor::kMetresToYards, distance_unit::kYard,
                                        kMetresToMiles, distance_unit::kMile, &RoundImperialDistance};
    return ApplyDistanceRule(metres, kRule);
}

DistanceTexts MakeDistanceTexts(float metres, const UnitSettings& settings) {
    const UnitDistance d = settings.imperial
                               ? MakeLocalImperialDistance(metres, kTextFeetSwitch, kTextYardSwitch, settings.languageId)
                               : MakeMetricDistance(metres);
    return {metres, d.GetNumberTextAuto(), d.GetUnitText()};
}

DistanceTexts MakeDistanceTexts(float metres) { return MakeDistanceTexts(metres, CurrentUnitSettings()); }

UnitSpeed MakeImperialSpeed(float kmh) {
    // Multiplied in double and narrowed once at the end; 100 km/h gives about 62.1. The mile code
    // is one that UnitSpeed::GetUnitText reads as "mph".
    return {static_cast<float>(static_cast<double>(kmh) * kKmhToMph), distance_unit::kMile};
}
