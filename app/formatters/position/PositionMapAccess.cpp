/*
 * Reaches the open map through the core link, which it casts at run time to the interface that
 * each question needs. Map questions go through Map(), which asks the service for a server object
 * on each call and gives null while the core is closed. Names and time zones come from the element
 * itself or its database, and targets are made by the map control core.
 */
#include "app/formatters/position/PositionMapAccess.h"

#include <vector>

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/database/MapElement.h"
#include "engine/mapdb/timezone/TimeZoneInfoPtr.h"
#include "engine/render/mapcontrol/IMapControlCore.h"
#include "engine/routing/location/IServerObject.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/components/IRariDidServiceLink.h"

namespace {

class CoreLinkMapAccess final : public PositionMapAccess {
public:
    explicit CoreLinkMapAccess(const quor::IntfPtr<IRariDidCoreLink>& link) : link_(link) {}

    bool IsMapOpen() override { return Map() != nullptr; }

    IMapElementPtr GetElement(int32_t id) override {
        // The map may have closed since IsMapOpen() was asked, so null is tested again here. The
        // server object is held only for this call.
        const std::unique_ptr<IServerObject> map = Map();
        return map ? map->GetElement(id) : nullptr;
    }

    std::wstring GetAreaName(IMapElement& element, int32_t areaId) override {
        // An element with a database can name whichever area is asked for. Others answer for their
        // own area alone: an element of area 7 asked about area 9 gives an empty name.
        if (auto* own = dynamic_cast<MapElement*>(&element); own && own->GetDatabase()) {
            return own->GetDatabase()->GetAreaName(areaId);
        }
        // Elements of other sources name their own area only.
        std::vector<std::wstring> names;
        if (element.GetAreaId() != areaId || !element.GetAreaNames(-1, names) || names.empty()) return std::wstring();
        return names.front();
    }

    bool GetTimeZone(IMapElement& element, TimeZoneInfoPtr& out) override {
        auto* own = dynamic_cast<MapElement*>(&element);
        // An element that is not a MapElement gives false and leaves out untouched.
        return own != nullptr && own->GetTimeZone(out);
    }

    ITargetPtr MakeTarget(const IMapElementPtr& element, const std::wstring& name) override {
        auto* core = dynamic_cast<IMapControlCore*>(link_.Get());
        // The cast of an empty link gives null, so the test of core must come first: it also
        // guards the use of link_ after it.
        if (core == nullptr || !link_->IsCoreOpen()) return nullptr;
        GeoResultPtr result = GeoResult::Create(GeoResult::kStreetElement, 0);
        // Second try when Create() gives nothing: a plain result of the same kind, allocated
        // without throwing.
        if (!result) result = GeoResultPtr(new (std::nothrow) GeoResult(GeoResult::kStreetElement));
        if (!result) return nullptr;
        result->SetMapObject(element);
        result->SetName(name.c_str());
        result->SetSource(link_);
        return core->MakeTarget(result);
    }

private:
    // The caller owns the returned object. Null covers an empty link, a link without the service
    // interface and a closed core alike.
    std::unique_ptr<IServerObject> Map() {
        auto* service = dynamic_cast<IRariDidServiceLink*>(link_.Get());
        if (service == nullptr || !service->IsCoreOpen()) return nullptr;
        return service->GetServerObject();
    }

    const quor::IntfPtr<IRariDidCoreLink> link_;
};

}  // namespace

std::shared_ptr<PositionMapAccess> MakeCoreLinkMapAccess(const quor::IntfPtr<IRariDidCoreLink>& link) {
    return std::make_shared<CoreLinkMapAccess>(link);
}
