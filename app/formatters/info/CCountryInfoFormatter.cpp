/*
 * Fills a record in one call, going from the current position's result to its country ID, and from
 * the ID to class, limits, rule images and texts.
 */
#include "app/formatters/info/CCountryInfoFormatter.h"

#include "app/formatters/info/CountryRules.h"
#include "app/formatters/info/InfoResultSources.h"
#include "engine/routing/nearby/GeoResult.h"

namespace {

// This country has no texts of its own.
constexpr int32_t kCountryWithoutTexts = 83;

}  // namespace

bool CCountryInfoFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<CountryInfoData*>(&record);
    if (data == nullptr) return false;
    const GeoResultPtr country = CurrentCountryResult();
    if (!country) return false;
    data->countryName = WStringToGUIString(country->Name());
    int32_t id = 0;
    // The name is already in the record when this fails; the ID and what depends on it are still
    // untouched.
    if (!CountryIdOf(country, id)) return false;
    data->countryId = id;
    data->countryClass = CountryClassOf(id);
    const CountrySettings settings = ReadCountrySettings(id);
    TakeCountryLimits(settings, data->cityLimit, data->openRoadLimit, data->highwayLimit, data->alcoholLimit);
    for (const uint32_t image : settings.ruleImages) data->equipmentIcons.PushBack(image);
    // For country 83 both text fields keep what the caller passed in, and the call still succeeds.
    if (id != kCountryWithoutTexts) {
        const CountryTexts texts = LocalisedCountryTexts(id);
        data->countryText1 = texts.first;
        data->countryText2 = texts.second;
    }
    return true;
}
