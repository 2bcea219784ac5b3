/*
 * Gathers a country's class, limits, rule pictures and localised texts from its numeric ID. The
 * limits and pictures come from the application settings, read by walking two key tables, while
 * the texts come from the language table at fixed offsets from the ID. CountryIdOf supplies that
 * ID from a search result, and TakeCountryLimits later copies the limits that were found into
 * display fields. No state is kept between calls.
 */
#include "app/formatters/info/CountryRules.h"

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "foundation/settings/SettingsStore.h"

namespace {

constexpr int32_t kWideClassCountries[] = {49, 10};
constexpr int32_t kFirstCountryText = 384;
constexpr int32_t kSecondCountryText = 456;
constexpr char kNoCountryText[] = "_";

// The member pointer tells ReadCountrySettings which optional to fill, so a new text setting needs
// a field and a table row but no new branch.
struct CountryTextKey {
    const wchar_t* name;
    std::optional<std::wstring> CountrySettings::*field;
    uint32_t image;  // 0: no picture
};
// This table is read before kRuleKeys, which puts the alcohol picture 513 ahead of the equipment
// pictures.
constexpr CountryTextKey kTextKeys[] = {
    {L"SpeedRestriction/city", &CountrySettings::cityLimit, 0},
    {L"SpeedRestriction/open", &CountrySettings::openRoadLimit, 0},
    {L"SpeedRestriction/highwaycar", &CountrySettings::highwayLimit, 0},
    {L"alcohol", &CountrySettings::alcoholLimit, 513},
};

struct CountryRuleKey {
    const wchar_t* name;
    uint32_t image;
};
// The row order is the order of the pictures in ruleImages, so sorting the rows by image number
// would change what is shown.
constexpr CountryRuleKey kRuleKeys[] = {{L"vest", 518}, {L"light", 514}, {L"fire", 515}, {L"tow", 517}, {L"bulb", 516}};

// For ID 49 and name "vest" this gives /Settings/CountryInfo/Country@ID='49'/vest.
std::wstring CountryKey(int32_t countryId, const wchar_t* name) {
    return L"/Settings/CountryInfo/Country@ID='" + std::to_wstring(countryId) + L"'/" + name;
}

void TakeCountryText(const std::optional<std::wstring>& value, CGUIString& field) {
    if (value) field = WStringToGUIString(*value);
}

bool IsTextId(int64_t id) { return id >= 0 && id < kLocalisedTextCount; }

CGUIString CountryText(int32_t id) {
    CGUIString text = LocalisedGuiText(id);
    if (text == CGUIString(kNoCountryText)) text = CGUIString();
    return text;
}

}  // namespace

bool CountryIdOf(const GeoResultPtr& result, int32_t& countryId) {
    ResultAttributes* attributes = result ? result->GetAttributes() : nullptr;
    return attributes != nullptr && attributes->GetInt(ResultAttributes::kCountryCode, countryId);
}

int32_t CountryClassOf(int32_t countryId) {
    for (const int32_t id : kWideClassCountries) {
        if (id == countryId) return 2;
    }
    return 1;
}

CountrySettings ReadCountrySettings(int32_t countryId) {
    CountrySettings settings;
    const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
    if (!store) return settings;
    for (const CountryTextKey& key : kTextKeys) {
        std::wstring value;
        // A key that cannot be read leaves its optional without a value, which later makes
        // TakeCountryText keep the field's old content; it also adds no picture.
        if (!store->GetString(SettingsStore::kApplicationSettings, CountryKey(countryId, key.name), value)) continue;
        settings.*key.field = value;
        if (key.image != 0) settings.ruleImages.push_back(key.image);
    }
    for (const CountryRuleKey& key : kRuleKeys) {
        bool set = false;
        // The key must both exist and be true; a stored false adds no picture, just like an absent
        // key.
        if (store->GetBool(SettingsStore::kApplicationSettings, CountryKey(countryId, key.name), set) && set) {
            settings.ruleImages.push_back(key.image);
        }
    }
    return settings;
}

void TakeCountryLimits(const CountrySettings& settings, CGUIString& cityLimit, CGUIString& openRoadLimit,
                       CGUIString& highwayLimit, CGUIString& alcoholLimit) {
    TakeCountryText(settings.cityLimit, cityLimit);
    TakeCountryText(settings.openRoadLimit, openRoadLimit);
    TakeCountryText(settings.highwayLimit, highwayLimit);
    TakeCountryText(settings.alcoholLimit, alcoholLimit);
}

CountryTexts LocalisedCountryTexts(int32_t countryId) {
    // ID 49 leads to texts 433 and 505. The sums are 64-bit because an ID near the int32_t maximum
    // would overflow in 32 bits; the range check must therefore come before the casts back. One ID
    // outside the table is enough to leave both texts empty.
    const int64_t first = int64_t{kFirstCountryText} + countryId;
    const int64_t second = int64_t{kSecondCountryText} + countryId;
    if (!IsTextId(first) || !IsTextId(second)) return {};
    return CountryTexts{CountryText(static_cast<int32_t>(first)), CountryText(static_cast<int32_t>(second))};
}

