/*
 * Runs a POI search ahead of the vehicle on the current route. First subscribes to recalculations,
 * walks the route's items to the one the vehicle is on and starts the corridor iterator at the
 * item after it; Next then draws from that iterator. OnPreRecalcRoute arrives on the server's
 * thread and ends the run through routeChanged_ and the iterator's Cancel, while routeLock_ makes
 * it wait for a walk in First.
 */
#include "search/alongroute/POIAlongRouteSearchImpl.h"

#include <new>
#include <utility>

#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/routing/result/RouteResult.h"
#include "engine/routing/server/IOnboardServer.h"
#include "engine/routing/targets/ITarget.h"
#include "foundation/errors/DebugTrace.h"
#include "foundation/geo/PolylineLength.h"
#include "search/alongroute/AlongRouteCoreLink.h"

SearchBasePtr POIAlongRouteSearchImpl::Create(quor::IntfPtr<IRouteManager> routeManager, int32_t wideWidth,
                                              int32_t normalWidth, std::vector<quor::IntfPtr<ISearchResult>> categories,
                                              int32_t quota) {
    // Gives a null pointer when the search object cannot be allocated.
    return SearchBasePtr(new (std::nothrow) POIAlongRouteSearchImpl(std::move(routeManager), wideWidth, normalWidth,
                                                                    std::move(categories), quota));
}

POIAlongRouteSearchImpl::POIAlongRouteSearchImpl(quor::IntfPtr<IRouteManager> routeManager, int32_t wideWidth,
                                                 int32_t normalWidth,
                                                 std::vector<quor::IntfPtr<ISearchResult>> categories, int32_t quota)
    : SearchBase(nullptr, 0),
      routeManager_(std::move(routeManager)),
      corridor_(wideWidth, normalWidth, std::move(categories), quota) {
    POIAlongRouteSearchImpl::Reset();
}

POIAlongRouteSearchImpl::POIAlongRouteSearchImpl(const POIAlongRouteSearchImpl& other)
    : SearchBase(other), routeManager_(other.routeManager_), corridor_(other.corridor_) {
    POIAlongRouteSearchImpl::Reset();
}

// The delegates must go before the other members: subscriptions_ is declared first and so
// destroyed last, when a late notification would reach a corridor_ and routeLock_ that no longer
// exist.
POIAlongRouteSearchImpl::~POIAlongRouteSearchImpl() { Unsubscribe(); }

std::unique_ptr<SearchBase> POIAlongRouteSearchImpl::Clone() const {
    return std::unique_ptr<SearchBase>(new (std::nothrow) POIAlongRouteSearchImpl(*this));
}

void POIAlongRouteSearchImpl::Reset() {
    SearchBase::Reset();
    corridor_.Reset();
    routeChanged_ = false;
}

bool POIAlongRouteSearchImpl::CurrentRoute(RouteResult& out) {
    if (!routeManager_) return false;
    ITargetPtr target;
    if (!routeManager_->GetCurrentTarget(&target) || !target) return false;
    return target->GetRouteResult(&out) != nullptr;
}

// Needs an available route, two nonzero widths and at least one category; the quota is not
// checked.
bool POIAlongRouteSearchImpl::CanStart() {
    RouteResult route;
    if (!CurrentRoute(route) || route.status != RouteResult::kRouteAvailable) return false;
    return corridor_.WideWidth() != 0 && corridor_.NormalWidth() != 0 && !corridor_.Categories().empty();
}

// Destroying a delegate waits for a running notification, which may itself be waiting for
// routeLock_. Calling this with the lock held could therefore deadlock; First unsubscribes before
// it locks.
void POIAlongRouteSearchImpl::Unsubscribe() { subscriptions_.clear(); }

void POIAlongRouteSearchImpl::First(GeoResultPtr& out) {
    out = nullptr;
    Reset();
    auto* link = dynamic_cast<AlongRouteCoreLink*>(GetCoreLink().Get());
    if (link == nullptr || !link->IsCoreOpen() || !routeManager_) return;

    Unsubscribe();
    if (Onboard::IOnboardServer* server = link->GetOnboardServer()) {
        auto delegate = std::make_unique<PreRecalcRouteDelegate>(*server, *this);
        if (delegate->IsRegistered()) subscriptions_.push_back(std::move(delegate));
    }

    RouteResult route;
    if (!CurrentRoute(route)) return;
    RouteIteratorPtr items;
    int32_t startOffset = 0;
    {
        // Keeps OnPreRecalcRoute from returning to the server while the items are being walked.
        RecursiveLockGuard guard(routeLock_);
        if (route.status != RouteResult::kRouteAvailable) return;
        items = route.CreateIterator();
        if (items) items = items->Clone();
        if (!items || !items->IsValid()) return;

        PositionInfo position;
        if (IGPSManager* gps = link->GetGPSManager()) gps->GetCurrentPosition(position);
        // Without a matched segment the search begins at the route's first item with an offset of
        // 0.
        if (position.segmentId != -1) {
            while (items->IsValid() && !routeChanged_ && items->Current()->linkId != position.segmentId) {
                items->Next();
            }
            if (!routeChanged_ && items->IsValid()) {
                // The corridor starts at the next item, so what is left of the current one becomes
                // the offset: 120.7 metres to its end gives 120.
                const double remaining = RemainingItemLength(position.matchedPoint, items->Current()->polyline);
                startOffset = static_cast<int32_t>(remaining);
                items->Next();
            }
        }
        // Also reached when the vehicle's segment is not among the items; out then stays null.
        if (!items->IsValid()) return;
    }
    if (routeChanged_) return;
    if (!corridor_.Start(GetCoreLink(), std::move(items), startOffset)) return;
    out = corridor_.Current();
}

void POIAlongRouteSearchImpl::Next(GeoResultPtr& out) {
    out = nullptr;
    // A recalculation ends the run even where the corridor still holds fetched results.
    if (!routeChanged_ && corridor_.IsValid() && corridor_.Next()) {
        out = corridor_.Current();
        return;
    }
    // The run is over, so no further recalculation needs to be reported until First subscribes
    // again.
    Unsubscribe();
}

void POIAlongRouteSearchImpl::OnPreRecalcRoute() {
    DebugTrace(L">>> POIAlongRouteSearchImpl::OnPreRecalcRoute() ");
    corridor_.Cancel();
    // Set before the lock is requested, so that a walk in First sees it and soon lets go of the
    // lock.
    routeChanged_ = true;
    // Guards no data; acquiring it means that a walk in First has left its locked block.
    RecursiveLockGuard guard(routeLock_);
    DebugTrace(L"<<< POIAlongRouteSearchImpl::OnPreRecalcRoute() ");
}

double POIAlongRouteSearchImpl::RemainingItemLength(GeoPoint point, const std::vector<GeoPoint>& polyline) {
    return PolylineLengthToEnd(point, polyline.data(), polyline.data() + polyline.size());
}
