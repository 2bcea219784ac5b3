// Spoken advice, the advice request, destination handling and the pedestrian-zone rules of
// the routing component.
#include <string>

#include "engine/mapdb/advice/IAdviceGenerator.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/component/IAdvice.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/component/RoutingCoreLink.h"
#include "engine/routing/component/RoutingImpl.h"
#include "engine/routing/location/IServerObject.h"
#include "engine/routing/nearby/FindElementNear.h"
#include "engine/routing/nearby/ServerObjectSearchMap.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/server/IOnboardServer.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/errors/DebugTrace.h"
#include "foundation/geo/PlanarGeometry.h"

namespace {

// Half the side of the search square, in the units of GeoPoint: a destination at x = 10 is looked
// for from 9.9999 to 10.0001, and likewise in y.
constexpr float kRelocationMargin = 0.0001f;
// Pedestrian zones are what the relocation looks past.
const IntKeyMap kPedestrianZoneClasses = {1005, 1007};
// The range takes in 1005 and 1007 as well, so the bounds alone would let pedestrian zones
// through; the class map above has to go along with them in the search.
constexpr int32_t kRoadClassLow = 1001;
constexpr int32_t kRoadClassHigh = 1100;
constexpr int32_t kRelocationPasses = 10;

// The point of the shape nearest to p; p itself for an empty shape.
GeoPoint NearestShapePoint(GeoPoint p, const std::vector<GeoPoint>& shape) {
    if (shape.empty()) return p;
    if (shape.size() == 1) return shape.front();
    GeoPoint best = shape.front();
    // Squared distances are not negative, so -1 marks that no segment has been measured yet and
    // the first candidate is taken whatever its distance.
    float bestDistance = -1.0f;
    for (size_t i = 1; i < shape.size(); ++i) {
        // Each segment offers its own closest point, not just its corners. For p = (2,1) and the
        // shape (0,0), (4,0), (4,4), the first segment gives (2,0) at squared distance 1, the
        // second (4,1) at 4, so (2,0) wins.
        const GeoPoint candidate = ClosestPointOnSegment(p, shape[i - 1], shape[i]);
        const float distance = SquaredDistance(p, candidate);
        if (bestDistance < 0.0f || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

void RoutingImpl::RequestAdvices(bool force) {
    if (!IsRouteActive()) return;
    // The lambda holds a bare this, so queued work relies on the component still being alive.
    // taskThread_ is the last member declared and therefore the first destroyed; keep it last.
    taskThread_.Post([this, force] { RunAdviceRequest(force); });
}

void RoutingImpl::RunAdviceRequest(bool force) {
    // Checked here and not only when posting, since the core may have closed while the request
    // waited in the queue.
    if (!IsCoreOpen()) return;
    DebugTrace(L"RequestAdvices() - querying OnboardServer\n");
    RoutingCoreLink* link = Link();
    Onboard::IOnboardServer* server = link != nullptr ? link->GetOnboardServer() : nullptr;
    const std::shared_ptr<IAdviceList> advices = server != nullptr ? server->GetCurrentAdvices() : nullptr;
    if (advices && advices->IsValid()) {
        std::shared_ptr<IAdvice> advice;
        advices->Current(advice);
        const wchar_t* text = advice ? advice->GetSpokenText() : nullptr;
        // link needs no test of its own: a list can only have come through a non-null link.
        IAppFunctionality* app = link->GetAppFunctionality();
        // Repeated as it stands: the arrival mark is not cut here.
        if (text != nullptr && text[0] != 0 && app != nullptr) app->Speak(text, true, true, force);
    }
    DebugTrace(L"RequestAdvices() - finished.\n");
}

// Speaks the current advice, then either handles an arrival or tells the listeners of the new
// advice, never both. The sign-post and lane records are refreshed in either case, from the same
// advice object.
void RoutingImpl::OnAdvices(std::shared_ptr<IAdviceList> advices) {
    if (!advices || !advices->IsValid() || !IsCoreOpen()) return;
    std::shared_ptr<IAdvice> advice;
    advices->Current(advice);
    if (!advice) return;
    const wchar_t* spoken = advice->GetSpokenText();
    std::wstring text = spoken != nullptr ? spoken : L"";
    const size_t mark = text.find(IAdvice::kArrivalMark);
    const bool reached = mark != std::wstring::npos;
    // The mark and all that follows it are cut, so the mark is not spoken. If the text begins with
    // the mark, nothing is left to say, but the arrival is still handled.
    if (reached) text.resize(mark);
    if (!text.empty()) {
        RoutingCoreLink* link = Link();
        if (IAppFunctionality* app = link != nullptr ? link->GetAppFunctionality() : nullptr) {
            app->Speak(text.c_str(), false, true, false);
        }
    }
    if (reached) {
        HandleTargetReached();
    } else {
        AdviceChanged().Raise(advice);
    }
    UpdateSignPost(*advice);
    if (const LaneInfo* lanes = advice->GetLaneInfo()) UpdateLanes(*lanes);
}

// Marks the current target as reached, then asks the plan for its current target again; the second
// answer decides between an intermediate stop and the end of the plan. The mark must be set before
// that second query. Without a plan the arrival counts as the last one.
void RoutingImpl::HandleTargetReached() {
    const quor::IntfPtr<IRouteManager> plan = CurrentPlan();
    ITargetPtr target;
    if (plan && plan->GetCurrentTarget(&target) && target) target->SetReached(true);
    if (plan && plan->GetCurrentTarget(&target)) {
        taskThread_.Post([this] { NotifyDestinationReached(false); });
    } else {
        taskThread_.Post([this] { NotifyDestinationReached(true); });
        if (plan) {
            // Only the end of the plan clears the reached marks and the stored routes; at an
            // intermediate stop both stay, as the remaining targets still need them.
            plan->ResetReached();
            plan->ResetRoutes();
        }
    }
    // Runs for intermediate stops too, so an arrival ends the active route in every case. The
    // cancellation is requested as not synchronous.
    CancelRoute(false);
}

// Both callers post this to the task thread, so DestinationReached listeners run there and not on
// the thread that delivered the advice.
void RoutingImpl::NotifyDestinationReached(bool last) { DestinationReached().Raise(last); }

void RoutingImpl::AnnouncePedestrianZone(ITarget& target) {
    if (!target.IsDestinationInPedestrianZone()) return;
    RoutingCoreLink* link = Link();
    if (IAppFunctionality* app = link != nullptr ? link->GetAppFunctionality() : nullptr) {
        app->Speak(kPedestrianZoneNotice, false, false, false);
    }
}

// Finds a road near the destination that is not a pedestrian zone and creates a location at the
// closest point of that road. A null result means no replacement was found, because the map, the
// router or a suitable road is missing, or because the router created none. The destination itself
// must not be null.
ILocationPartPtr RoutingImpl::RelocatePedestrianDestination(const ILocationPartPtr& destination) {
    RoutingCoreLink* link = Link();
    const std::unique_ptr<IServerObject> map = link != nullptr ? link->GetServerObject() : nullptr;
    const RouterServicePtr router = link != nullptr ? link->GetRouterService() : RouterServicePtr();
    if (!map || !router) return ILocationPartPtr();
    GeoPoint point;
    destination->GetPoint(point);
    const GeoRect box{point.x - kRelocationMargin, point.y - kRelocationMargin, point.x + kRelocationMargin,
                      point.y + kRelocationMargin};
    ServerObjectSearchMap search(*map);
    IMapElementPtr road;
    FindElementNear(road, &search, box, std::wstring(), kPedestrianZoneClasses, kRoadClassLow, kRoadClassHigh,
                    kRelocationPasses, false);
    if (!road) return ILocationPartPtr();
    std::vector<GeoPoint> shape;
    // A failed read may leave some points behind; clearing them makes NearestShapePoint return the
    // original point, which is then still tied to the road that was found.
    if (!map->GetShape(*road, shape)) shape.clear();
    const GeoPoint at = NearestShapePoint(point, shape);
    const int32_t roadId = road->GetId();
    ILocationPartPtr relocated;
    router->CreateLocationAtPoint(relocated, &at, &roadId);
    return relocated;
}
