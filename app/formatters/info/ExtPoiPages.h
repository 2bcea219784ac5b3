#pragma once
// The extended information pages of a POI as the info popup shows them, and where they
// come from: the POI overmap that holds the POI, its ExtPoi ID, and the ExtPoi manager's
// pages for that ID in the current language.
#include <cstdint>
#include <string>
#include <vector>

#include "app/formatters/base/ExtPoiId.h"
#include "engine/mapdb/functionality/PoiOvermapEntry.h"
#include "engine/routing/nearby/Forward.h"
#include "foundation/lists/CGUIObjectList.h"
#include "foundation/strings/CGUIString.h"

struct ExtPoiPageRow {
    uint32_t imageId = 0;  // the heading picture of the page's source; 0 for none
    CGUIString title;
    CGUIString pageText;
};
using ExtPoiPageRows = CGUIObjectList<ExtPoiPageRow>;

class IExtPoiPageSource {
public:
    virtual ~IExtPoiPageSource() = default;
    // The pages of the ID in the overmap folder of the path, in order; false when the
    // overmap cannot be loaded.
    virtual bool GetPages(const std::wstring& overmapPath, int32_t extPoiId, std::vector<ExtPoiPageRow>& pages) = 0;
};

// The ExtPoi manager's, unless a test put another in its place.
IExtPoiPageSource& CurrentExtPoiPages();
// Tests: this source in place of the manager's (null: the manager's again).
void OverrideExtPoiPagesForTesting(IExtPoiPageSource* source);

// The overmap entry of the map that holds the POI; null without one or without maps.
PoiOvermapEntryPtr PoiOvermapOf(const GeoResultPtr& poi);


// The POI's pages, the list emptied first; false as the source answers.
bool FillExtPoiPages(const std::wstring& overmapPath, int32_t extPoiId, ExtPoiPageRows& rows);
