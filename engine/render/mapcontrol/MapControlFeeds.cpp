// What the map control feeds its engine from other components: traffic messages, routes,
// POI categories, positions, routing's highlighted elements and the targets of taps.
#include <cmath>
#include <set>

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/render/mapcontrol/IMapControlCore.h"
#include "engine/render/mapcontrol/IPoiCategoryTypes.h"
#include "engine/render/mapcontrol/MapControlImpl.h"
#include "engine/routing/display/RouteShapeSet.h"
#include "engine/routing/nearby/ElementNames.h"
#include "engine/routing/nearby/FindElementNear.h"
#include "engine/routing/nearby/GeoPositionedResult.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/result/RouteResult.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/tmc/TmcMessage.h"
#include "engine/tmc/service/TmcMessageService.h"
#include "foundation/components/FunctionListenerDelegate.h"
#include "foundation/geo/PlanarGeometry.h"

namespace {

// Result kinds that SetPOIVisibility accepts as carriers of POI types; other kinds are skipped.
constexpr int kCategoryKind = 13;
constexpr int kSubcategoryKind = 14;
constexpr int kCoordinateKind = 6;
constexpr int kNearPointKind = 10;
// Named elements with codes 1 to 30 become results of kind 6 in MakeTapResult, whether they are
// lines or not.
constexpr uint16_t kLastCoordinateCode = 30;
// Named lines with these codes get no street element of their own; a tap on them gives only the
// near point.
constexpr uint16_t kUnwrappedLineCodes[] = {1010, 1020, 1030};
// A tap finds elements within this many pixels at the current scale.
constexpr double kTapPixels = 12.0;
// About 111,133 metres, the length of one degree along a meridian for this radius.
constexpr double kMetresPerDegree = 6367444.0 * 3.14159265358979323846 / 180.0;
constexpr int32_t kTapCandidates = 10;
// GetTargetAt reuses its last hit while the scale differs by no more than this.
constexpr double kSameTapScale = 0.1;

// Turns a distance in metres into degrees around the point, widening the longitude part by the
// latitude's cosine. For 120 metres at latitude 60, dy is about 0.00108 degrees and dx about
// 0.00216. Close to a pole the cosine nears zero, so dx falls back to dy instead of growing
// without bound.
GeoRect TapRect(const GeoPoint& point, double metres) {
    const double dy = metres / kMetresPerDegree;
    const double cosine = std::cos(point.y * 3.14159265358979323846 / 180.0);
    const double dx = cosine > 1e-9 ? dy / cosine : dy;
    GeoRect rect{point.x, point.y, point.x, point.y};
    rect.Inflate(static_cast<float>(std::fabs(dx)), static_cast<float>(std::fabs(dy)));
    return rect;
}

// The point is taken as the segment was chosen: by the nearby search's own plane geometry.
GeoPoint NearestShapePoint(const std::vector<GeoPoint>& shape, const GeoPoint& point) {
    // The shape must hold at least one point, which MakeTapResult checks beforehand; a single
    // point is its own nearest.
    if (shape.size() < 2) return shape.front();
    // The index names the segment's end point: an answer of 1 means the segment from point 0 to
    // point 1.
    const auto i = static_cast<size_t>(NearestSegmentIndex(point, shape));
    return ClosestPointOnSegment(point, shape[i - 1], shape[i]);
}

}  // namespace

void MapControlImpl::SetHighlightedElements(const std::vector<RouteBlockEntry>& links) {
    RecursiveLockGuard guard(highlightedLock_);
    highlightedElements_.clear();
    for (const RouteBlockEntry& link : links) {
        // The link field also carries a direction, which the mask strips to leave the plain
        // element id.
        highlightedElements_.push_back(static_cast<int32_t>(link.linkAndDirection & RouteBlockEntry::kLinkMask));
    }
}

// Collects the type ids of all given categories into one set, so ids shared by several categories
// count once. With show false or no list, the engine gets an empty set.
void MapControlImpl::SetPOIVisibility(bool show, const std::vector<GeoResultPtr>* categories) {
    std::set<uint32_t> types;
    if (show && categories != nullptr) {
        for (const GeoResultPtr& result : *categories) {
            if (!result || (result->GetKind() != kCategoryKind && result->GetKind() != kSubcategoryKind)) continue;
            auto* category = dynamic_cast<IPoiCategoryTypes*>(result.Get());
            if (category == nullptr || !category->HasTypes()) continue;
            // An explicit set takes precedence; the first and last type are read only when there
            // is none.
            if (const std::vector<uint32_t>* explicitTypes = category->GetExplicitTypes()) {
                types.insert(explicitTypes->begin(), explicitTypes->end());
                continue;
            }
            const uint32_t last = category->GetLastType();
            // The range is inclusive: 5 to 7 inserts 5, 6 and 7, and a last id below the first
            // inserts nothing. The break is needed because after UINT32_MAX the counter would wrap
            // to 0 and the loop would never end.
            for (uint32_t id = category->GetFirstType(); id <= last; ++id) {
                types.insert(id);
                if (id == UINT32_MAX) break;
            }
        }
    }
    engine_.SetPOIVisibility(show, types);
}

bool MapControlImpl::IsTrafficDisplayed() { return engine_.IsTrafficOn(); }

void MapControlImpl::SetTrafficDisplay(bool on) {
    // Switching on twice does nothing. Switching off is skipped only if no subscription is left
    // either; otherwise it goes on to remove the listeners although the engine shows no traffic.
    if (on == IsTrafficDisplayed() && (on || !subscribedService_)) return;
    if (on) {
        if (!IsCoreOpen() || !core_) return;
        quor::RefCntPtr<TmcMessageService> service = core_->GetTrafficService();
        // Without the icon store the engine keeps no service: then nothing is subscribed,
        // or every later call would subscribe again.
        if (!service || !engine_.SetTrafficService(service)) return;
        SubscribeTraffic(service);
        return;
    }
    // The listeners go before the engine is cleared, so messages are no longer passed on to an
    // engine without traffic.
    if (subscribedService_) UnsubscribeTraffic(*subscribedService_);
    engine_.ClearTraffic();
}

// Feeds the messages the service already holds through a temporary enumeration listener, then
// registers for later additions, changes and removals. The engine must have its service by now,
// because AddTrafficItem drops messages while traffic is not displayed. The delegates capture
// this, so they must be removed before the control goes away.
void MapControlImpl::SubscribeTraffic(const quor::RefCntPtr<TmcMessageService>& counted) {
    TmcMessageService& service = *counted;
    const void* self = this;
    auto add = [this](const TmcMessagePtr& message) {
        if (message) AddTrafficItem(message->GetId());
    };
    auto& enumeration = service.EnumerationListeners();
    (void)enumeration.Add(MakeListenerDelegate<TmcMessagePtr>(self, add));
    service.Enumerate(TmcMessageService::kEnumerateAll);
    // The listener is taken off right after the call, so only messages delivered during Enumerate
    // are added this way.
    enumeration.Remove(ListenerTargetKey<TmcMessagePtr>(self));
    (void)service.AddedListeners().Add(MakeListenerDelegate<TmcMessagePtr>(self, add));
    (void)service.ChangedListeners().Add(MakeListenerDelegate<TmcMessageChange>(self, [this](TmcMessageChange change) {
        // Removal comes first because both versions may carry the same id. If message 7 is
        // replaced by a new 7, adding before removing would take the new item away again.
        if (change.previous) RemoveTrafficItem(change.previous->GetId());
        if (change.current) AddTrafficItem(change.current->GetId());
    }));
    (void)service.RemovedListeners().Add(MakeListenerDelegate<TmcMessagePtr>(self, [this](const TmcMessagePtr& message) {
        if (message) RemoveTrafficItem(message->GetId());
    }));
    subscribedService_ = counted;
}

void MapControlImpl::UnsubscribeTraffic(TmcMessageService& service) {
    const void* self = this;
    service.AddedListeners().Remove(ListenerTargetKey<TmcMessagePtr>(self));
    service.ChangedListeners().Remove(ListenerTargetKey<TmcMessageChange>(self));
    service.RemovedListeners().Remove(ListenerTargetKey<TmcMessagePtr>(self));
    // Cleared last: the service parameter may refer to the object this pointer holds, and dropping
    // the reference earlier could destroy it while it is still in use.
    subscribedService_ = nullptr;
}

void MapControlImpl::AddTrafficItem(int32_t messageId) {
    if (IsTrafficDisplayed()) (void)engine_.AddTrafficItem(messageId);
}

void MapControlImpl::RemoveTrafficItem(int32_t messageId) {
    if (IsTrafficDisplayed()) (void)engine_.RemoveTrafficItem(messageId);
}

void MapControlImpl::SetRouteManager(IRouteManagerPtr manager) {
    RecursiveLockGuard guard(routeLock_);
    routeManager_ = std::move(manager);
    // RebuildRouteDisplay takes routeLock_ again, which works because the lock is recursive.
    RebuildRouteDisplay(false);
}

// Gathers the routes to draw and hands the engine a new list. While a route is available that is
// the current target's leg; otherwise it is the route of every target whose result has the status
// kRouteAvailable. With clear set or no manager the list is empty, which removes the drawn routes.
void MapControlImpl::RebuildRouteDisplay(bool clear) {
    RecursiveLockGuard guard(routeLock_);
    std::vector<RouteResult> routes;
    if (!clear && routeManager_) {
        if (routeAvailable_) {
            // Only the leg to the current target: legs already driven are not drawn.
            ITargetPtr target;
            // Without a current target the function leaves early, and the engine keeps the list it
            // has.
            if (!routeManager_->GetCurrentTarget(&target) || !target) return;
            RouteResult result;
            if (target->GetRouteResult(&result) != nullptr && result.status == RouteResult::kRouteAvailable) {
                routes.push_back(result);
            }
        } else {
            const int count = routeManager_->GetCount();
            for (int i = 0; i < count; ++i) {
                ITargetPtr target = routeManager_->GetAt(static_cast<unsigned>(i));
                RouteResult result;
                if (target && target->GetRouteResult(&result) != nullptr &&
                    result.status == RouteResult::kRouteAvailable) {
                    routes.push_back(result);
                }
            }
        }
    }
    engine_.SetRouteList(RouteDisplayListPtr(new RouteDisplayList(routes, routeAvailable_)));
}

bool MapControlImpl::ShowRouteOverview(bool wholeRoute, const ScreenRect* screen) {
    GeoRect bounds;
    {
        RecursiveLockGuard guard(routeLock_);
        if (!routeManager_ || routeManager_->GetTotalLength() < 0) return false;
        // The bounds are copied under the lock and the view is moved after its release. The flag
        // is inverted, since the manager is asked for the opposite of the whole route.
        routeManager_->GetBoundingRect(&bounds, !wholeRoute);
    }
    return ShowAreaInScreenRect(bounds, screen);
}

void MapControlImpl::OnRouteAvailable(bool available) {
    RecursiveLockGuard guard(routeLock_);
    routeAvailable_ = available;
    // Losing the route empties the display at once. Gaining one only sets the flag, which takes
    // effect at the next rebuild, such as the one in OnRouteChanged.
    if (!available) RebuildRouteDisplay(true);
}

void MapControlImpl::OnRouteChanged() {
    RecursiveLockGuard guard(routeLock_);
    RebuildRouteDisplay(false);
}

void MapControlImpl::OnPosition(const PositionInfo& record) {
    // Records without a fix are dropped here, so lastPosition_ keeps the latest fixed position for
    // GetCurrentPosition to fall back on.
    if (record.GetFixState() != PositionInfo::kFixStateFix) return;
    {
        RecursiveLockGuard guard(positionLock_);
        lastPosition_ = record;
    }
    engine_.OnPosition(record);
}

// True means a current fix. False has two cases: without a core or GPS record there is no
// fallback, while a record without a fix is replaced by the last position stored by OnPosition.
bool MapControlImpl::GetCurrentPosition(PositionInfo& out) {
    if (!IsCoreOpen() || !core_ || !core_->GetGpsPosition(out)) return false;
    if (out.GetFixState() == PositionInfo::kFixStateFix) return true;
    RecursiveLockGuard guard(positionLock_);
    out = lastPosition_;
    return false;
}

IMapElementPtr MapControlImpl::FindElementAt(const GeoPoint& point) {
    if (!IsCoreOpen() || !core_) return nullptr;
    IMapElementPtr element;
    (void)FindElementNear(element, core_->GetElementQuery(), TapRect(point, kTapPixels * GetScale()),
                          std::wstring(), -1, -1, kTapCandidates, false);
    return element;
}

// Chooses the result by name, type code and shape. A named element with code 25 gives kind 6, and
// a named non-line with a higher code gives a POI; both are returned directly. A named line with
// code 1100 gives a street element placed as ancestor of a near point. A named line with code
// 1020, or an element without a name, gives the near point alone.
GeoResultPtr MapControlImpl::MakeTapResult(const IMapElementPtr& element, const GeoPoint& point) {
    std::vector<GeoPoint> shape;
    if (!element->GetPoints(shape) || shape.empty()) return nullptr;
    std::wstring name;
    const bool named = GetFirstNameOf(*element, name);
    const uint16_t code = element->GetTypeCode();
    GeoResultPtr kindResult;
    bool wrap = false;
    if (named) {
        const bool line = element->GetShapeClass() != 0;
        int kind = -1;
        if (code >= 1 && code <= kLastCoordinateCode) {
            kind = kCoordinateKind;
        } else if (line) {
            const bool skipped = std::find(std::begin(kUnwrappedLineCodes), std::end(kUnwrappedLineCodes), code) !=
                                 std::end(kUnwrappedLineCodes);
            if (!skipped) kind = GeoResult::kStreetElement;
            wrap = !skipped;
        } else {
            kind = GeoResult::kPoi;
        }
        if (kind >= 0) {
            kindResult = GeoResult::Create(kind, 0);
            if (kindResult) {
                kindResult->SetMapObject(element);
                kindResult->SetName(name.c_str());
            }
        }
    }
    // If creating the kind result failed, the code goes on to the near point instead of giving up.
    if (kindResult && !wrap) return kindResult;
    GeoResultPtr nearPoint = GeoResult::Create(kNearPointKind, 0);
    if (!nearPoint) return nullptr;
    nearPoint->SetMapObject(element);
    if (named) nearPoint->SetName(name.c_str());
    if (auto* positioned = dynamic_cast<GeoPositionedResult*>(nearPoint.Get())) {
        // A line can be long, so the near point takes the spot on the shape closest to the tap and
        // not the tap itself.
        const GeoPoint nearest = NearestShapePoint(shape, point);
        positioned->SetPosition(nearest.x, nearest.y);
    }
    if (kindResult) GeoResult::InsertAncestor(nearPoint, kindResult);
    return nearPoint;
}

ITargetPtr MapControlImpl::GetTargetAt(const GeoPoint& point) {
    const double scale = GetScale();
    // The point must match exactly, the scale only roughly: a hit stored at scale 5.0 serves 5.05
    // but not 5.2. Reuse spares the element search and the building of a new target.
    if (hitTarget_ && point.x == hitPoint_.x && point.y == hitPoint_.y && std::fabs(scale - hitScale_) <= kSameTapScale) {
        return hitTarget_->Clone();
    }
    const IMapElementPtr element = FindElementAt(point);
    if (!element) return nullptr;
    const GeoResultPtr result = MakeTapResult(element, point);
    if (!result) return nullptr;
    ITargetPtr target = IsCoreOpen() && core_ ? core_->MakeTarget(result) : nullptr;
    hitPoint_ = point;
    hitScale_ = scale;
    // A failed target is stored as null, which the test at the top treats as no hit, so the next
    // tap searches again. Callers receive clones while the stored target stays here.
    hitTarget_ = target;
    return target ? target->Clone() : nullptr;
}
