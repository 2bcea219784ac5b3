// The map rectangle that a route plan covers.
#include "engine/routing/location/ILocationPart.h"
#include "engine/routing/plan/RouteManagerImpl.h"
#include "engine/routing/plan/RoutePlanCoreLink.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/geo/GeoRect.h"

namespace {

// Margins around the rectangle, in degrees.
constexpr float kRouteMargin = 0.0008f;
constexpr float kPointMargin = 0.0006f;

GeoRect RectAt(const GeoPoint& point) { return GeoRect{point.x, point.y, point.x, point.y}; }

}  // namespace

bool RouteManagerImpl::GpsReferencePoint(GeoPoint* point) {
    if (!IsCoreOpen()) return false;
    RoutePlanCoreLink* link = Link();
    if (link == nullptr || !link->IsRouteActive()) return false;
    IGPSManager* gps = link->GetGPSManager();
    const quor::IntfPtr<IGPSPosition> position = gps != nullptr ? gps->GetPositionObject() : nullptr;
    if (!position || position->GetFixKind() != IGPSPosition::kFix) return false;
    const GPSPositionData* data = position->GetData();
    if (data == nullptr) return false;
    *point = GeoPoint{data->longitude, data->latitude};
    return true;
}

// While a route is followed the vehicle's fix is the start; otherwise the first position
// of a target from the chosen one on.
bool RouteManagerImpl::ReferencePoint(size_t chosen, GeoPoint* point, bool* gpsStart) {
    *gpsStart = GpsReferencePoint(point);
    if (*gpsStart) return true;
    for (size_t i = chosen; i < stops_.size(); ++i) {
        if (stops_[i]->GetPosition(point)) return true;
    }
    return false;
}

GeoRect* RouteManagerImpl::GetBoundingRect(GeoRect* out, bool currentLegOnly) {
    if (out == nullptr) return out;
    RecursiveLockGuard guard(lock_);
    *out = GeoRect{};
    if (stops_.empty()) return out;
    const int current = CurrentIndex();
    const size_t chosen = currentLegOnly && current > 0 ? static_cast<size_t>(current) - 1 : 0;

    GeoPoint reference{};
    bool gpsStart = false;
    if (!ReferencePoint(chosen, &reference, &gpsStart) || reference.x == 0.0f || reference.y == 0.0f) return out;

    GeoRect rect = RectAt(reference);
    bool walked = false;
    bool unrouted = false;
    RouteResult leg;
    for (size_t i = chosen + 1; i < stops_.size(); ++i) {
        stops_[i]->GetRouteResult(&leg);
        if (leg.status != RouteResult::kRouteAvailable) {
            unrouted = true;
            break;
        }
        walked = true;
        if (leg.start && leg.destination) {
            GeoPoint point{};
            if (!gpsStart) rect.Extend(leg.start->GetPoint(point));
            rect.Extend(leg.destination->GetPoint(point));
        }
        if (currentLegOnly) break;
    }
    // Every leg walked had a route. With no leg after the chosen target, the point alone.
    if (walked && !unrouted) {
        rect.Inflate(kRouteMargin, kRouteMargin);
        *out = rect;
        return out;
    }
    if (chosen + 1 == stops_.size()) {
        *out = rect;
        out->Inflate(kPointMargin, kPointMargin);
        return out;
    }
    rect = RectAt(reference);
    for (size_t i = chosen + 1; i < stops_.size(); ++i) {
        GeoPoint position{};
        if (stops_[i]->GetPosition(&position)) rect.Extend(position);
        if (currentLegOnly) break;
    }
    rect.Inflate(kRouteMargin, kRouteMargin);
    *out = rect;
    return out;
}
