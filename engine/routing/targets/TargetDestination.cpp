// Where a target leads the router, and what the calculated route says about its end.
#include <memory>
#include <vector>

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/location/IServerObject.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/targets/ITargetRouter.h"
#include "engine/routing/targets/Target.h"
#include "engine/routing/targets/TargetCoreLink.h"

namespace {

// Result kinds that LocationOfResult handles in their own way; other kinds are located by the
// target's position alone.
constexpr int kTypeObjectId = 6;
constexpr int kTypeObject = 8;
constexpr int kTypeResolvedObject = 9;
constexpr int kTypeReference = 11;
constexpr int kTypeAttached = 15;
constexpr int kTypeResolved = 17;

constexpr int32_t kDrivingDirectionBit = 1 << 27;
// Compared with the low byte of a location's kind, so 0x0106 passes as well as 6.
constexpr int32_t kHouseAddressKind = 6;
constexpr uint16_t kPedestrianZoneCodes[] = {1005, 1007};

}  // namespace

// Locates by coordinates alone: -1 stands where LocationOfResult passes an object id. Null when
// the target has no position.
ILocationPartPtr Target::LocationAtPosition(ITargetRouter& router) {
    GeoPoint point;
    if (!GetPosition(&point)) return ILocationPartPtr();
    return router.CreateLocationAtPoint(point, -1);
}

// Needs result_ to be set, which GetDestination checks before the call. The first three kinds and
// the reference kind give null without a map object; the attached and resolved kinds fall back to
// the position.
ILocationPartPtr Target::LocationOfResult(ITargetRouter& router) {
    (void)GetSearchResult(true);
    const IMapElementPtr object = result_->GetMapObject();
    switch (result_->GetKind()) {
        case kTypeObjectId:
            return object ? router.CreateLocationForId(object->GetId()) : ILocationPartPtr();
        case kTypeObject:
        case kTypeResolvedObject:
            return object ? router.CreateLocationOnObject(object, LocationObjectParams{}) : ILocationPartPtr();
        case kTypeReference: {
            if (!object || object->GetId() == -1) return ILocationPartPtr();
            GeoPoint point{};
            ResultAttributes* attributes = result_->GetAttributes();
            // The object's own first point wins over the result's position attribute. With
            // neither, the router still gets the object's id, together with a zero point.
            if (object->GetPointCount() > 0) {
                point = object->GetPoint(0);
            } else if (attributes != nullptr && !attributes->GetPoint(ResultAttributes::kPosition, point)) {
                point = GeoPoint{};
            }
            return router.CreateLocationAtPoint(point, object->GetId());
        }
        case kTypeAttached:
            // Without an object the next case's test fails too, so control runs on to the position
            // in the default branch.
            if (object) return router.CreateLocationForId(object->GetId());
            [[fallthrough]];
        case kTypeResolved:
            if (object) {
                GeoPoint point{};
                ResultAttributes* attributes = result_->GetAttributes();
                const bool placed = attributes != nullptr && attributes->GetPoint(ResultAttributes::kPosition, point);
                ILocationPartPtr location = router.CreateLocationForObject(object, placed ? &point : nullptr);
                // A null location is not final here: the position is tried next.
                if (location) return location;
            }
            [[fallthrough]];
        default:
            return LocationAtPosition(router);
    }
}

ILocationPartPtr* Target::GetDestination(ILocationPartPtr* out) {
    TargetCoreLink* link = Link();
    ITargetRouter* router = link != nullptr ? link->GetRouter() : nullptr;
    ILocationPartPtr found;
    if (router != nullptr) {
        // Built anew at each call, so it follows GetPosition. A search result's location is kept
        // in destination_ and reused; a failed lookup leaves that null and is tried again next
        // time.
        if (kind_ == kCurrentPosition) {
            destination_ = LocationAtPosition(*router);
        } else if (!destination_ && result_) {
            destination_ = LocationOfResult(*router);
        }
        found = destination_;
    }
    if (out != nullptr) *out = found;
    return out;
}

int Target::GetDestinationSide() {
    // A known side is kept. Unknown is worked out again, so asking before the route is available
    // does not fix the answer.
    if (side_ != kSideUnknown) return side_;
    if (route_.status != RouteResult::kRouteAvailable) return kSideUnknown;
    const RouteIteratorPtr walk = route_.CreateIterator();
    const ILocationPartPtr& destination = route_.destination;
    if (!walk || !destination) return kSideUnknown;
    while (walk->IsValid()) walk->Next();
    // The walk has run past the end, so one step back lands on the last element; a route without
    // elements leaves the side unknown.
    if (!walk->Previous()) return kSideUnknown;
    const RouteElement* item = walk->Current();
    std::vector<GeoPoint> shape;
    if (!walk->GetShape(RouteShapeKey{item->position, item->linkId}, shape)) shape.clear();
    const RoadSide code = destination->GetSideOfShape(0, shape);
    // For a house address whose last element has bit 27 set, the sides swap: Right gives 0 instead
    // of 1, Left 1 instead of 0. OnRoad gives 2 either way.
    const bool flag = (destination->GetKind() & 0xFF) == kHouseAddressKind && (item->attributes & kDrivingDirectionBit) != 0;
    switch (code) {
        case RoadSide::Right: side_ = flag ? 0 : 1; break;
        case RoadSide::Left: side_ = flag ? 1 : 0; break;
        case RoadSide::OnRoad: side_ = 2; break;
        default: side_ = kSideUnknown; break;
    }
    return side_;
}

bool Target::IsDestinationInPedestrianZone() {
    ILocationPartPtr ignored;
    // Called to fill destination_, which the checks below read.
    GetDestination(&ignored);
    if (!destination_) return false;
    TargetCoreLink* link = Link();
    const std::unique_ptr<IServerObject> engine = link != nullptr ? link->GetServerObject() : nullptr;
    if (!engine) return false;
    // Declared after engine, so the element is released before the server object it came from.
    const IMapElementPtr road = engine->GetElement(destination_->GetLinkId());
    if (!road) return false;
    for (uint16_t code : kPedestrianZoneCodes) {
        if (road->GetTypeCode() == code) return true;
    }
    return false;
}
