#pragma once
// The position object that the GPS manager makes once the application is up: the plain
// snapshot, plus what the road it is matched to tells (street, target, time zone). Each of
// these is worked out on first use under the snapshot's lock and then kept; the road
// element is fetched only for a record that names a matched element.
#include <cstdint>
#include <memory>

#include "app/formatters/position/PositionMapAccess.h"
#include "engine/positioning/manager/GPSPositionImpl.h"
#include "engine/routing/position/PositionStreetInfo.h"
#include "engine/routing/targets/Forward.h"

class MapGPSPosition final : public GPSPositionImpl {
public:
    // Without map access, the map is reached through the core link.
    MapGPSPosition(const quor::IntfPtr<IRariDidCoreLink>& coreLink, int fixKind, const PositionInfo& record,
                   int32_t extraValue, std::shared_ptr<PositionMapAccess> map = nullptr);
    ~MapGPSPosition() override;

    // Null only when memory ran out.
    const PositionStreetInfo* GetStreetInfo() override;
    void GetTarget(ITargetPtr& out) override;
    [[nodiscard]] bool GetTimeZone(TimeZoneInfoPtr& out) override;

private:
    // Under the cache lock.
    IMapElementPtr RoadElement();

    std::shared_ptr<PositionMapAccess> map_;
    std::unique_ptr<PositionStreetInfo> street_;
    ITargetPtr target_;
    IMapElementPtr road_;
};

// The position maker for the GPS manager (SetGpsPositionFactory).
GPSPositionPtr MakeMapGpsPosition(const quor::IntfPtr<IRariDidCoreLink>& coreLink, int fixKind,
                                  const PositionInfo& record, int32_t extraValue);
