#pragma once
// The POI display page (type 4): the categories the map shows and the three favourite
// categories. The options are the named categories of one category search, run once when
// the page is made.
#include "foundation/settings/CSettingsPage.h"

class CPoiSettingsPage final : public CSettingsPage {
public:
    static constexpr int kPageType = 4;
    static constexpr int kShownEntry = 653;
    static constexpr int kFavoriteEntries[] = {654, 655, 656};
    // Categories of overmaps of this type are no favourites.
    static constexpr int kNoFavoriteOvermapType = 1;

    CPoiSettingsPage();

    int GetPageType() const override { return kPageType; }
    bool UpdateRows(SettingsRowList&) override { return true; }
    // Writes and applies whether or not anything changed; true.
    bool Save() override;
};
