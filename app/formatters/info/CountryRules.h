#pragma once
// What the country information and the info popup show of a country: its class, the
// speed and alcohol limits and the equipment that must be carried (from the application
// settings), and its two localised texts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/LocalisedText.h"
#include "engine/routing/nearby/Forward.h"
#include "foundation/strings/CGUIString.h"

// Attribute 0 of a country or federal-state result; false when it has none.
bool CountryIdOf(const GeoResultPtr& result, int32_t& countryId);

// 2 for the countries 49 and 10, 1 for all others.
int32_t CountryClassOf(int32_t countryId);

struct CountrySettings {
    // Each present when its key holds a text.
    std::optional<std::wstring> cityLimit;
    std::optional<std::wstring> openRoadLimit;
    std::optional<std::wstring> highwayLimit;
    std::optional<std::wstring> alcoholLimit;
    // One picture per rule that applies, in reading order: the alcohol limit 513, then the
    // safety vest 518, the lights 514, the fire extinguisher 515, the tow rope 517 and the
    // spare bulbs 516.
    std::vector<uint32_t> ruleImages;
};

// "/Settings/CountryInfo/Country@ID='<id>'/..." of the application settings; nothing
// without a settings store.
CountrySettings ReadCountrySettings(int32_t countryId);

// Sets each limit whose key held a text; the others keep their value.
void TakeCountryLimits(const CountrySettings& settings, CGUIString& cityLimit, CGUIString& openRoadLimit,
                       CGUIString& highwayLimit, CGUIString& alcoholLimit);

struct CountryTexts {
    CGUIString first;   // text 384 + ID
    CGUIString second;  // text 456 + ID
};

// A text "_" is empty. The ID comes from map data: one whose texts would lie outside the
// language table gives both empty, as does a missing table.
CountryTexts LocalisedCountryTexts(int32_t countryId);

