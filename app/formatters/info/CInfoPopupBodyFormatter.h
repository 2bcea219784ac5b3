#pragma once
// The body of the info popup for the entry its header shows: a POI's contacts or its
// extended pages, an address's chain of names up to the country, or a country's rules.
#include <cstdint>

#include "app/formatters/info/ExtPoiPages.h"
#include "app/shell/CFormatter.h"
#include "engine/routing/nearby/Forward.h"
#include "foundation/lists/CGUIObjectList.h"
#include "foundation/lists/StringList.h"
#include "foundation/strings/CGUIString.h"

struct InfoPopupBodyData : FormatterRecord {
    static constexpr int32_t kNothing = 0;
    static constexpr int32_t kPoiDetails = 1;
    static constexpr int32_t kNameChain = 2;
    static constexpr int32_t kCountryRules = 3;
    static constexpr int32_t kExtPoiPages = 4;

    int32_t kind = kNothing;
    CGUIString title;
    CGUIString phone;
    CGUIString webAddress;
    CGUIString fax;
    CGUIString spareText;  // only ever cleared here
    StringList names;
    int32_t countryId = 0;
    int32_t countryClass = 0;
    CGUIString highwayLimit;
    CGUIString openRoadLimit;
    CGUIString cityLimit;
    CGUIString countryText1;
    CGUIString countryText2;
    // One entry of value 0 per rule that applies.
    CGUIObjectList<uint32_t> rules;
    CGUIString alcoholLimit;
    ExtPoiPageRows pages;

    // Kind 0, every text and list empty, country ID and class 0.
    void Reset();
};

class CInfoPopupBodyFormatter : public CFormatter {
public:
    // value: the entry's result ID (mode 2), route-plan index (mode 6) or title number
    // (mode 7); mode 1 becomes 2 while the search manager has a current search, else 3.
    CInfoPopupBodyFormatter(int32_t value, int32_t mode);

    // False when the mode's result is missing, for a country without ID, or for another
    // record. Holds the formatter's lock throughout.
    bool GetData(FormatterRecord& record) override;

    int32_t GetValue() const { return value_; }
    int32_t GetMode() const { return mode_; }

private:
    GeoResultPtr FindResult() const;
    static void FillPoi(InfoPopupBodyData& data, const GeoResultPtr& poi);
    static void FillNameChain(InfoPopupBodyData& data, const GeoResultPtr& result);
    static bool FillCountryRules(InfoPopupBodyData& data, const GeoResultPtr& country);

    int32_t value_;
    int32_t mode_;
};
