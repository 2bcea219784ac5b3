#pragma once
// The route strip of the abstract route dialog: where the vehicle is, the next target, the
// remaining distance, time and arrival, and the nearest points of interest along the route
// placed by their distance from the start. The full refresh runs on the first call with a
// route and then on every 6th.
#include <array>
#include <cstdint>
#include <map>

#include "app/shell/CFormatter.h"
#include "engine/routing/nearby/Forward.h"
#include "foundation/strings/CGUIString.h"

struct AbstractRouteEntry {
    int32_t iconId = 0;
    CGUIString distanceNumber;
    CGUIString name;
    int32_t percent = 0;
    int32_t valid = 0;
    int32_t resultId = 0;
    CGUIString distanceUnit;
    int32_t distance = 0;
    int32_t side = 0;
};

struct AbstractRouteData : FormatterRecord {
    static constexpr size_t kEntryCount = 12;

    bool routeActive = false;
    CGUIString positionText;
    CGUIString targetText;
    CGUIString distanceText;
    CGUIString remainingTimeText;
    CGUIString arrivalText;
    CGUIString amPmText;
    uint32_t entryCount = 0;
    std::array<AbstractRouteEntry, kEntryCount> entries{};
    std::map<int32_t, int32_t> iconCounts;
    // The filler's search for the POIs along the route.
    SearchBasePtr search;
};

class CAbstractRouteFormatter final : public CFormatter {
public:
    static constexpr int32_t kRefreshEvery = 5;
    static constexpr int kPoiIconKind = 15;

    CAbstractRouteFormatter() = default;
    // Gives back the formatter's result group.
    ~CAbstractRouteFormatter() override;

    // True when the record was refreshed or no route is active.
    bool GetData(FormatterRecord& record) override;
    bool GetData(AbstractRouteData& data, const SearchBasePtr& search);

    uint32_t GetGroupId() const { return groupId_; }
    int32_t GetRefreshCounter() const { return refreshCounter_; }

private:
    void FillEntries(AbstractRouteData& data, const std::vector<GeoResultPtr>& results, int32_t length);
    void ReleaseGroup();

    uint32_t groupId_ = 0;
    int32_t refreshCounter_ = kRefreshEvery;
};
