#pragma once
// The map control's link to the navigation core: the services it feeds the map from. The
// core implements it; every answer is empty or false while the core is closed.
#include <cstdint>
#include <memory>

#include "engine/mapdb/overlay/Forward.h"
#include "engine/routing/nearby/Forward.h"
#include "engine/routing/targets/Forward.h"
#include "foundation/components/IRariDidCoreLink.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/pointers/RefCntPtr.h"

class IElementSearchMap;
class IResultObject;
class TmcMessageService;
struct PositionInfo;

class IMapControlCore : public virtual IRariDidCoreLink {
public:
    virtual quor::RefCntPtr<TmcMessageService> GetTrafficService() = 0;
    // False without a GPS manager; otherwise its current record, whatever its fix.
    virtual bool GetGpsPosition(PositionInfo& out) = 0;
    // The onboard server's element query; null without one.
    virtual IElementSearchMap* GetElementQuery() = 0;
    // A new target from the core's target factory holding the result; empty on failure.
    virtual ITargetPtr MakeTarget(const GeoResultPtr& result) = 0;
    // The bounds of a map element looked up by id.
    virtual bool GetElementBounds(int32_t elementId, GeoRect& out) = 0;
    // The data-base object that holds the element; null when there is none.
    virtual std::shared_ptr<IResultObject> FindObjectOfElement(int32_t elementId) = 0;
};
