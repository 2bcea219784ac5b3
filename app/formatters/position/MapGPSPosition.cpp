/*
 * Answers questions about a GPS fix's street, target and time zone by way of the road element that
 * its record names. The three getters take the cache lock and go through RoadElement(), which
 * fetches the element once and keeps it. The street info and the target are built from that
 * element and kept as well, while the time zone is asked of the map on each call.
 */
#include "app/formatters/position/MapGPSPosition.h"

#include <new>
#include <utility>
#include <vector>

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/mapdb/timezone/TimeZoneInfoPtr.h"
#include "engine/routing/targets/ITarget.h"

namespace {

constexpr int kOwnArea = -1;  // the area type that gives the element's own area

std::wstring FirstOf(const std::vector<std::wstring>& list) { return list.empty() ? std::wstring() : list.front(); }

}  // namespace

MapGPSPosition::MapGPSPosition(const quor::IntfPtr<IRariDidCoreLink>& coreLink, int fixKind,
                               const PositionInfo& record, int32_t extraValue, std::shared_ptr<PositionMapAccess> map)
    : GPSPositionImpl(coreLink, fixKind, record, extraValue),
      map_(map ? std::move(map) : MakeCoreLinkMapAccess(coreLink)) {}

MapGPSPosition::~MapGPSPosition() = default;

// Takes no lock itself, so the caller must hold CacheLock(). A failed fetch is not remembered:
// with a closed map road_ stays empty and the next call tries again. A non-null result also means
// that map_ is set, which is why the callers then use map_ without a test.
IMapElementPtr MapGPSPosition::RoadElement() {
    const int32_t id = Record().segmentId2;
    if (!road_ && id != -1 && map_ && map_->IsMapOpen()) road_ = map_->GetElement(id);
    return road_;
}

const PositionStreetInfo* MapGPSPosition::GetStreetInfo() {
    RecursiveLockGuard guard(CacheLock());
    if (street_) return street_.get();
    std::unique_ptr<PositionStreetInfo> street(new (std::nothrow) PositionStreetInfo);
    if (!street) return nullptr;
    if (const IMapElementPtr road = RoadElement()) {
        std::vector<std::wstring> names;
        if (road->GetDisplayNames(names)) street->name = FirstOf(names);
        std::vector<std::wstring> numbers;
        if (road->GetRoadNumbers(numbers)) street->numberText = FirstOf(numbers);
        const std::vector<int32_t> areas = road->GetAreas(kOwnArea);
        // An area id of -1 is passed over like an empty list; areaText then stays as constructed.
        if (!areas.empty() && areas.front() != -1) street->areaText = map_->GetAreaName(*road, areas.front());
        street->value = road->GetCountryCode();
        street->roadClass = road->GetTypeCode();
    }
    // Kept even when no road was found, so the first call settles the street info for the life of
    // this object.
    street_ = std::move(street);
    return street_.get();
}

void MapGPSPosition::GetTarget(ITargetPtr& out) {
    RecursiveLockGuard guard(CacheLock());
    // Unlike the street info, a missing target is tried again on the next call.
    if (!target_) {
        if (const IMapElementPtr road = RoadElement()) {
            std::vector<std::wstring> names;
            if (!road->GetDisplayNames(names)) names.clear();
            target_ = map_->MakeTarget(road, FirstOf(names));
        }
    }
    out = target_;  // a new holder of the one target
}

bool MapGPSPosition::GetTimeZone(TimeZoneInfoPtr& out) {
    RecursiveLockGuard guard(CacheLock());
    const IMapElementPtr road = RoadElement();
    return road && map_->GetTimeZone(*road, out);
}

GPSPositionPtr MakeMapGpsPosition(const quor::IntfPtr<IRariDidCoreLink>& coreLink, int fixKind,
                                  const PositionInfo& record, int32_t extraValue) {
    return GPSPositionPtr(new (std::nothrow) MapGPSPosition(coreLink, fixKind, record, extraValue));
}
