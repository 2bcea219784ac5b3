#include "app/formatters/map/CAbstractRouteFormatter.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "app/formatters/map/MapScreenEngine.h"
#include "app/formatters/map/RouteOverviewFormatters.h"
#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/status/GpsPositionSource.h"
#include "app/formatters/status/TimeTexts.h"
#include "app/formatters/target/PoiIcon.h"
#include "app/formatters/text/DistanceTexts.h"
#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/routing/targets/ITarget.h"
#include "libs/hwabstraction/CNavTime.h"
#include "libs/hwabstraction/CNavTimeSpan.h"
#include "libs/hwabstraction/NavClock.h"
#include "search/results/GeoResultProxy.h"

namespace {

constexpr int kStreetKind = 7;
constexpr int kPlaceKind = 6;
constexpr int32_t kAbstractRouteFormatterFullPercent = 100;
constexpr int32_t kSideLeft = 0;
constexpr int32_t kSideRight = 1;
constexpr int32_t kSideUnknown = 2;

// The element name of kind 7, else of kind 6, else the target's name; null for none.
const wchar_t* StripName(ITarget& target) {
    if (const wchar_t* street = target.GetAncestorName(kStreetKind)) return street;
    if (const wchar_t* place = target.GetAncestorName(kPlaceKind)) return place;
    return target.GetName();
}

void SetStripName(CGUIString& text, const ITargetPtr& target) {
    if (!target) return;
    if (const wchar_t* name = StripName(*target.Get())) text = WCharsToGUIString(name);
}

int32_t AttributeOf(const GeoResultPtr& result, int32_t key, int32_t fallback) {
    ResultAttributes* attributes = result ? result->GetAttributes() : nullptr;
    int32_t value = fallback;
    if (attributes == nullptr || !attributes->GetInt(key, value)) return fallback;
    return value;
}

int32_t PercentAlong(int32_t distance, int32_t length) {
    if (length == 0) return 0;
    // Compared unsigned, so a negative quotient counts as beyond the end too.
    const uint32_t percent = static_cast<uint32_t>(static_cast<int64_t>(distance) * kAbstractRouteFormatterFullPercent / length);
    return percent > static_cast<uint32_t>(kAbstractRouteFormatterFullPercent) ? kAbstractRouteFormatterFullPercent : static_cast<int32_t>(percent);
}

int32_t SideOf(int32_t attribute) {
    if (attribute == kSideLeft) return kSideLeft;
    if (attribute == kSideRight) return kSideRight;
    return kSideUnknown;
}

}  // namespace

CAbstractRouteFormatter::~CAbstractRouteFormatter() { ReleaseGroup(); }

void CAbstractRouteFormatter::ReleaseGroup() {
    if (groupId_ == 0) return;
    if (GeoResultProxyPtr proxy = GeoResultProxy::GetInstance()) static_cast<void>(proxy->DeleteList(groupId_));
    groupId_ = 0;
}

bool CAbstractRouteFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<AbstractRouteData*>(&record);
    if (data == nullptr) return false;
    return GetData(*data, data->search);
}

bool CAbstractRouteFormatter::GetData(AbstractRouteData& data, const SearchBasePtr& search) {
    data.iconCounts.clear();
    if (!CurrentRoutingFlags().guidanceActive) {
        data.routeActive = false;
        return true;
    }
    data.routeActive = true;
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    RouteProgress progress;
    if (!controller || !CurrentMapScreenEngine().GetRouteProgress(progress)) {
        refreshCounter_ = kRefreshEvery;
        return false;
    }
    if (refreshCounter_ < kRefreshEvery) {
        ++refreshCounter_;
        return false;
    }
    refreshCounter_ = 0;

    const int32_t length = progress.remainingDistance;
    const uint32_t seconds = static_cast<uint32_t>(std::max(progress.remainingTime, 0));
    std::array<wchar_t, 255> buffer{};
    data.remainingTimeText = CNavTimeSpan(seconds).Format(buffer.data(), buffer.size(), L"%H:%M")
                                 ? WCharsToGUIString(buffer.data())
                                 : CGUIString();
    const DistanceTexts distance = MakeDistanceTexts(static_cast<float>(length));
    data.distanceText = WStringToGUIString(distance.valueText + L" " + distance.unitText);
    ITargetPtr target;
    if (IRouteManagerPtr plan = controller->GetRouteManager()) {
        if (!plan->GetCurrentTarget(&target)) target = nullptr;
    }
    SetStripName(data.targetText, target);
    // The targets carry no time zone here: the arrival stays in GMT.
    CNavTime now;
    if (GetGMTNavTime(now)) {
        const ClockTexts clock = MakeClockTexts(now + CNavTimeSpan(seconds), ReadTimeFormat(false) != 0);
        data.arrivalText = WStringToGUIString(clock.time);
        data.amPmText = WStringToGUIString(clock.amPm);
    }
    if (quor::IntfPtr<IGPSPosition> position = CurrentGpsPosition()) {
        ITargetPtr here;
        position->GetTarget(here);
        SetStripName(data.positionText, here);
    }

    const std::vector<GeoResultPtr> results = CurrentMapScreenEngine().SearchResults(search);
    GeoResultProxyPtr proxy = GeoResultProxy::GetInstance();
    // Only the formatter's own group is renewed: other lists keep their ids.
    ReleaseGroup();
    uint32_t group = 0;
    if (!proxy || !proxy->CreateList(group)) return false;
    groupId_ = group;
    FillEntries(data, results, length);
    return true;
}

void CAbstractRouteFormatter::FillEntries(AbstractRouteData& data, const std::vector<GeoResultPtr>& results,
                                          int32_t length) {
    // The nearest ones, search order on ties; the record holds twelve.
    std::vector<size_t> order(results.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::vector<int32_t> distances(results.size());
    for (size_t i = 0; i < results.size(); ++i) distances[i] = AttributeOf(results[i], ResultAttributes::kDistance, 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return distances[a] < distances[b]; });
    if (order.size() > AbstractRouteData::kEntryCount) order.resize(AbstractRouteData::kEntryCount);

    GeoResultProxyPtr proxy = GeoResultProxy::GetInstance();
    size_t filled = 0;
    for (const size_t index : order) {
        const GeoResultPtr& result = results[index];
        AbstractRouteEntry& entry = data.entries[filled];
        uint32_t id = 0;
        if (!result || !proxy || !proxy->AddResult(groupId_, result, id)) continue;
        entry.resultId = static_cast<int32_t>(id);
        entry.distance = distances[index];
        const DistanceTexts texts = MakeDistanceTexts(static_cast<float>(entry.distance));
        entry.distanceNumber = WStringToGUIString(texts.valueText);
        entry.distanceUnit = WStringToGUIString(texts.unitText);
        const wchar_t* name = result->GetName();
        entry.name = name != nullptr ? WCharsToGUIString(name) : CGUIString();
        entry.percent = PercentAlong(entry.distance, length);
        entry.iconId = GetPoiIconID(kPoiIconKind, result, L"");
        entry.valid = 1;
        entry.side = SideOf(AttributeOf(result, ResultAttributes::kRouteSide, kSideUnknown));
        ++data.iconCounts[entry.iconId];
        ++filled;
    }
    data.entryCount = static_cast<uint32_t>(filled);
    for (size_t i = filled; i < AbstractRouteData::kEntryCount; ++i) data.entries[i].valid = 0;
}
