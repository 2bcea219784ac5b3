#pragma once
// The country information shown when the vehicle crosses into another country: speed and
// alcohol limits, equipment that must be carried, and the country's two texts.
#include <cstdint>

#include "app/shell/CFormatter.h"
#include "foundation/lists/CGUIObjectList.h"
#include "foundation/strings/CGUIString.h"

struct CountryInfoData : FormatterRecord {
    int32_t countryId = 0;
    int32_t countryClass = 0;
    CGUIString highwayLimit;
    CGUIString openRoadLimit;
    CGUIString cityLimit;
    CGUIString countryText1;
    CGUIString countryText2;
    CGUIObjectList<uint32_t> equipmentIcons;  // image IDs 513 to 518
    CGUIString alcoholLimit;
    CGUIString countryName;
};

class CCountryInfoFormatter : public CFormatter {
public:
    // False when the current position has no target, its country has no country ID, or
    // for another record. Missing settings leave their fields as they were.
    bool GetData(FormatterRecord& record) override;
};
