/*
 * Runs one route calculation: both positions are tied to network nodes, the destination side is
 * searched first, then the start side is searched against it. The destination search leaves its
 * result in members, so a later calculation that qualifies for reuse goes straight to the start
 * side. When a side finds no connection, both searches are repeated from a lower level, down to
 * level 0. The outcome is returned as a search status and also kept in routeValid_, which the
 * route building methods check before they produce a list.
 */
#include <algorithm>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/routing/search/RouteCalculator.h"
#include "engine/routing/search/RouteItemTimes.h"
#include "engine/routing/search/RouteStatus.h"
#include "foundation/geo/GeoDistance.h"

namespace {

constexpr float kNearRadius = 2000.0f;
constexpr float kFarRadius = 5000.0f;
constexpr float kEstimateFactor = 1.25f;
constexpr float kDistanceSpeedKmh = 30.0f;
constexpr uint16_t kEstimateAttributes = 2;

}  // namespace

// Tries the small radius first and the large one only if nothing was found. The query is built
// anew for each radius because the search writes its answer into it. On failure out is left
// untouched, so the caller must not use it as a fresh result.
bool RouteCalculator::LocateNode(const LinkPosition& at, NodeRef& out) const {
    if (!network_) return false;
    for (float radius : {kNearRadius, kFarRadius}) {
        NearestNodeQuery query;
        // A position on a link is looked up from the link's reference point, and linkId then
        // serves as the filter; a position without a link uses its matched point.
        query.position = at.HasLink() ? at.reference : at.matched;
        query.radius = radius;
        query.filter = at.linkId;
        query.level = 0;
        if (network_->FindNearestNode(query)) {
            out = NodeRef{query.address, -1, 0};
            return true;
        }
    }
    return false;
}

// Fills restricted_[end], where 0 is the start and 1 the destination. The area is cleared before
// the early return, so vehicles outside the car group and positions without a link end up with an
// empty area instead of that of an earlier calculation.
void RouteCalculator::CollectRestrictedEnd(const NodeRef& node, const LinkPosition& at, int end) {
    restricted_[end].clear();
    if (!IsCarType() || !at.HasLink() || !network_) return;
    std::unique_ptr<NodeCursor> cursor = network_->CreateNodeCursor(node);
    if (cursor && cursor->IsValid() && IsAccessModeDifferent(*cursor, at.linkId)) {
        restricted_[end] = CollectRestrictedArea(node, at.linkId);
    }
}

// Prepares another attempt one level below searchLevel_. From level 2 it sets retryLevel_ to 1 and
// reports kRouteFound, meaning "go on"; from level 0 the value becomes -1 and kHeapFull tells the
// caller to give up.
int RouteCalculator::RetryLower() {
    for (LabelHeap& heap : heaps_) heap.Clear();
    retryLevel_ = searchLevel_ - 1;
    return retryLevel_ < 0 ? searchstatus::kHeapFull : searchstatus::kRouteFound;
}

// Repeats seeding and searching until the destination side succeeds or fails for a reason that a
// lower level is not tried for. Each round starts with ResetStore and SetThresholds, so no labels
// of the failed round are mixed in.
int RouteCalculator::SearchDestinationWithRetries(const LinkPosition& start, const LinkPosition& destination,
                                                  const RouteCalcRequest& request, float distance) {
    for (;;) {
        ResetStore(distance);
        SetThresholds();
        routeValid_ = 0;
        int r = SeedDestination(startNodeKey_, start, destinationNodeKey_, destination, request);
        if (r == searchstatus::kNoHierarchy || r == searchstatus::kHeapFull) {
            if (RetryLower() != searchstatus::kRouteFound) return searchstatus::kHeapFull;
            continue;
        }
        if (r != searchstatus::kRouteFound) return r;
        // Recorded only after seeding succeeded, since Calculate compares later destinations with
        // it to decide whether destinationNodeKey_ can be kept.
        storedDestination_ = destination;
        transitions_[kStartSide][kDown].Clear();
        transitions_[kStartSide][kUp].Clear();
        r = SearchDestinationSide();
        if (r == searchstatus::kNoHierarchy || r == searchstatus::kHeapFull) {
            if (RetryLower() != searchstatus::kRouteFound) return searchstatus::kHeapFull;
            continue;
        }
        if (r == searchstatus::kQueueEmpty) return searchstatus::kNoConnectionFromDestination;
        if (r == searchstatus::kCancelled || r == searchstatus::kOverBudget) return r;
        // Kept so that a calculation that reuses this side can report the progress the skipped
        // search had reached.
        storedProgress_ = lastProgress_;
        return searchstatus::kRouteFound;
    }
}

// Needs the destination side to be in place already. An empty queue is translated into
// kNoConnectionFromStart, the code that makes Calculate try a lower level.
int RouteCalculator::SearchFromStart(const LinkPosition& start, const LinkPosition& destination,
                                     const RouteCalcRequest& request) {
    int r = SeedStart(startNodeKey_, start, destination, request);
    if (r == searchstatus::kRouteFound) {
        r = SearchStartSide();
        if (r == searchstatus::kQueueEmpty) r = searchstatus::kNoConnectionFromStart;
    }
    return r;
}

int RouteCalculator::Calculate(const LinkPosition& start, const LinkPosition& destination,
                               const RouteCalcRequest& request) {
    const RecursiveLockGuard hold(lock_);
    // Returns before any member is changed, so the result of the previous calculation stays as it
    // was.
    if (start == destination) return searchstatus::kStartIsDestination;

    SetRequest(request);
    startEnds_.clear();
    routeBuilt_ = false;
    settledPerLevel_ = {};
    notifiedProgress_ = 0;
    NotifyProgress(1);

    const float d = static_cast<float>(GeoDistanceFlat(start.matched, destination.matched.x, destination.matched.y));
    distance_ = d;
    searchLevel_ = ChooseLevel(d);
    destination_ = destination;
    const bool reuse = request.allowReuse != 0 && CanReuseStore(searchLevel_, d);
    if (network_) (void)network_->SetCacheProfile(searchLevel_, reuse);

    if (!LocateNode(start, startNodeKey_)) {
        routeValid_ = 0;
        return searchstatus::kNoStartNode;
    }
    FoundLink startLink;
    if (start.HasLink() && FindLink(startNodeKey_, start.linkId, startLink)) {
        SetStartLink(start, static_cast<float>(startLink.link.GetLength()),
                     static_cast<uint16_t>(startLink.link.GetClassAndFlags()));
    } else {
        // Without a known link, zero length and attributes overwrite those of an earlier start.
        SetStartLink(start, 0.0f, 0);
    }
    CollectRestrictedEnd(startNodeKey_, start, 0);

    // The stored destination's node stands for the same destination link.
    const bool knownDestination = destination.HasLink() && destination.linkId == storedDestination_.linkId &&
                                  !destinationNodeKey_.address.IsNone();
    if (!knownDestination && !LocateNode(destination, destinationNodeKey_)) {
        routeValid_ = 0;
        return searchstatus::kNoDestinationNode;
    }
    zones_.SelectZones(start.matched.x, start.matched.y, destination.matched.x, destination.matched.y);
    CollectRestrictedEnd(destinationNodeKey_, destination, 1);

    const float lambda = params_.GetDistanceWeight();
    const float v = itemtime::UsableSpeed(params_.GetLinkSpeed(kEstimateAttributes, true));
    // Same weighting as SpeedCost, raised by a quarter because d is the direct distance. With d =
    // 1000, lambda = 0.5 and v = 60 this gives 1.25 * 1000 * (0.5 / 60 + 0.5 / 30) = 31.25.
    estimatedTotal_ = kEstimateFactor * d * ((1.0f - lambda) / v + lambda / kDistanceSpeedKmh);
    lastProgress_ = 1;
    referenceCost_ = kImpassable;
    terminationPending_ = true;
    storedStart_ = start;
    entryKey_.word = -1;
    hasEntry_ = false;
    // -1 means that no retry level is requested; a retry sets it to 0 or higher.
    retryLevel_ = -1;
    sameLink = false;
    settledCount_ = 0;
    timeLimit_ = false;
    for (auto& cursor : cursors_) {
        if (cursor) cursor->GetRestrictionMap().clear();
    }

    int r = searchstatus::kRouteFound;
    if (!reuse) {
        r = SearchDestinationWithRetries(start, destination, request, d);
    } else {
        NotifyProgress(std::min({static_cast<int>(progressShare_), 100, storedProgress_}));
    }
    bool destinationFailed = r != searchstatus::kRouteFound;
    // With reuse, r is still kRouteFound here, so the start side runs directly on the stored
    // destination side.
    if (!destinationFailed) r = SearchFromStart(start, destination, request);
    // The upper levels can end without a meeting while the two places are connected: the
    // sides climb into separate pieces of a small upper level, or one side's lower levels
    // reach no node of the next. Search again one level lower; only level 0 tells that no
    // route exists.
    while ((r == searchstatus::kNoConnectionFromStart || r == searchstatus::kNoConnectionFromDestination) &&
           searchLevel_ > 0) {
        for (LabelHeap& heap : heaps_) heap.Clear();
        retryLevel_ = searchLevel_ - 1;
        // The destination side is searched again even if the first attempt reused a stored one,
        // because the start side has to meet labels of the same level.
        r = SearchDestinationWithRetries(start, destination, request, d);
        destinationFailed = r != searchstatus::kRouteFound;
        if (!destinationFailed) r = SearchFromStart(start, destination, request);
    }
    // destinationFailed tells which side produced r. A failed destination side returns without
    // further progress; a failed start side still reports progress and then marks the route
    // invalid below.
    if (destinationFailed) {
        routeValid_ = 0;
        return r;
    }
    NotifyProgress(std::min(static_cast<int>(progressShare_), 100));
    routeValid_ = r == searchstatus::kRouteFound ? 1 : 0;
    return r;
}
