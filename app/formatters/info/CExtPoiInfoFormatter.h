#pragma once
// The info popup's entries, one per GetData call: the current search's results, the
// selected result, the last target, the current country, the targets of the route plan,
// or a fixed legend of five texts. A POI entry brings its extended information pages.
#include <cstdint>

#include "app/formatters/info/ExtPoiPages.h"
#include "app/formatters/info/InfoResultSources.h"
#include "app/shell/CFormatter.h"
#include "engine/routing/nearby/Forward.h"
#include "foundation/lists/CGUIObjectList.h"
#include "foundation/strings/CGUIString.h"

struct ExtPoiLegendEntry {
    uint32_t number = 0;
    CGUIString title;
    CGUIString text;
};

struct ExtPoiInfoData : FormatterRecord {
    int32_t mode = 0;
    // The request ID (mode 2), 1 (modes 3 to 5), the target index (6), the legend counter (7).
    int32_t resultId = 0;
    bool isFirst = false;
    bool isSelected = false;
    CGUIString caption;  // the legend's title
    CGUIString name;     // the result's name, or the legend's text
    // The POI's icon, or the country or federal-state ID (1 to 84), or 0.
    uint32_t imageOrId = 0;
    ExtPoiPageRows pages;
    // The legend walks through the caller's record: pass the same one on every call.
    CGUIObjectList<ExtPoiLegendEntry> legend;
    CGUIObjectListIterator<ExtPoiLegendEntry> legendCursor;
};

class CExtPoiInfoFormatter : public CFormatter {
public:
    static constexpr int32_t kChooseMode = infomode::kChoose;
    static constexpr int32_t kSearchResults = infomode::kSearchResults;
    static constexpr int32_t kSelectedResult = infomode::kSelectedResult;
    static constexpr int32_t kLastTarget = infomode::kLastTarget;
    static constexpr int32_t kCurrentCountry = infomode::kCurrentCountry;
    static constexpr int32_t kRoutePlan = infomode::kRoutePlan;
    static constexpr int32_t kLegend = infomode::kLegend;

    // Mode 1 becomes 2 while the search manager has a current search, else 3.
    CExtPoiInfoFormatter(int32_t mode, int32_t selectedIndex);

    // True with an entry; false when the source is exhausted or unusable, or for another
    // record. Holds the formatter's lock throughout.
    bool GetData(FormatterRecord& record) override;
    // The name, and by the result's kind the country or federal-state ID, the POI's icon
    // or its pages; false for a country without ID, or a POI of an overmap without pages.
    bool FillFromResult(ExtPoiInfoData& data, const GeoResultPtr& result);

    int32_t GetMode() const { return mode_; }
    // The number the next legend entry carries; shared by every instance, 5 at start.
    static int32_t LegendCounter();

private:
    bool DeliverOnce(ExtPoiInfoData& data);
    bool DeliverRoutePlanTarget(ExtPoiInfoData& data);
    bool DeliverLegendEntry(ExtPoiInfoData& data);
    bool FillPoi(ExtPoiInfoData& data, const GeoResultPtr& poi);

    int32_t mode_;
    int32_t selectedIndex_;
    int32_t nextIndex_ = 0;
    int32_t entryCount_ = 0;
    bool firstCall_ = true;
};
