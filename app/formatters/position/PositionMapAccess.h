#pragma once
// What a position object asks of the open map about the road it is matched to: the element
// by id, the name of an area, the element's time zone, and a target for the element. Over
// the navigation core's link by default; tests give their own.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/mapdb/overlay/Forward.h"
#include "engine/routing/targets/Forward.h"
#include "foundation/components/IRariDidCoreLink.h"
#include "foundation/pointers/IntfPtr.h"

class TimeZoneInfoPtr;

class PositionMapAccess {
public:
    virtual ~PositionMapAccess() = default;
    virtual bool IsMapOpen() = 0;
    // Null when the map has no element of the id.
    virtual IMapElementPtr GetElement(int32_t id) = 0;
    // Empty when the area has no name.
    virtual std::wstring GetAreaName(IMapElement& element, int32_t areaId) = 0;
    [[nodiscard]] virtual bool GetTimeZone(IMapElement& element, TimeZoneInfoPtr& out) = 0;
    // A new target located at the element under the name; empty when none can be made.
    virtual ITargetPtr MakeTarget(const IMapElementPtr& element, const std::wstring& name) = 0;
};

std::shared_ptr<PositionMapAccess> MakeCoreLinkMapAccess(const quor::IntfPtr<IRariDidCoreLink>& link);
