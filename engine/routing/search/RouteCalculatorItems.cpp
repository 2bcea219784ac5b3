/*
 * Turns a finished search into the list of route items and answers questions about its length and
 * time. GetRouteItems builds on demand: the raw route is assembled in working_, its ends are cut
 * to the real positions, the network expands it, and the result is published in current_ under
 * lock_. Some request kinds leave the list in working_ until a later call adopts it. The file also
 * frees search data, either just the scratch of one calculation or everything including the label
 * tables.
 */
#include <algorithm>
#include <cmath>

#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/mapdb/route/RouteProgress.h"
#include "engine/routing/result/NetworkRoadGraph.h"
#include "engine/routing/search/LinkAttributeWord.h"
#include "engine/routing/search/RouteCalculator.h"
#include "engine/routing/search/RouteItemTimes.h"
#include "foundation/geo/GeoDistance.h"

namespace {

constexpr int kCompletionCeiling = 98;
constexpr int32_t kStatusFailed = 0;

constexpr double kSameNodeMetres = 3.0;

// Metres of a partial end link: from the reference end or from the far end, measured on
// the link's shape where the position knows it.
float PartialLength(bool atReference, const LinkPosition& at, float linkLength) {
    const float length = at.shapeLength > 0.0f ? at.shapeLength : linkLength;
    // With offset 120 on a shape of 480 this gives 120 from the reference end and 360 from the far
    // end. The minimum of 1 keeps an end item from having zero or negative length.
    return std::max(atReference ? at.offset : length - at.offset, 1.0f);
}

// Whether an end item's node is the end link's reference-end node. Node positions and the
// shape's reference vertex are stored at different resolutions, so they are compared by
// node; an item without its node falls back to a distance.
bool AtReferenceNode(const RouteElement& item, const NodeRef& referenceNode, GeoPoint reference) {
    if (!item.node.address.IsNone()) return item.node.address == referenceNode.address;
    return GeoDistanceFlat(item.position, reference.x, reference.y) < kSameNodeMetres;
}

}  // namespace

// Frees what only the finished route needed. The label tables and the destination side's
// transitions are left alone, as a later calculation may reuse the destination side.
void RouteCalculator::ReleaseSearchScratch() {
    linkSet_.clear();
    scratch_.elements.clear();
    startScratch_.elements.clear();
    startEnds_.clear();
    for (auto& cursor : cursors_) {
        if (cursor) cursor->GetRestrictionMap().clear();
    }
    for (auto& area : restricted_) area.clear();
    transitions_[kStartSide][kDown].Clear();
    transitions_[kStartSide][kUp].Clear();
}

// Marks the store as stale with no levels, then drops the labels and transitions of both sides.
// The route in current_ is not touched.
void RouteCalculator::ReleaseAllSearchData() {
    stale_ = 1;
    storedLevels_ = 0;
    for (LabelTable& table : stored_) table.Release();
    for (LabelTable& table : tables_) table.Release();
    for (auto& side : transitions_) {
        for (LevelTransitionMap& map : side) map.Clear();
    }
    for (LabelHeap& heap : heaps_) heap.Clear();
}

// Gives the two end items their real link, length and time. An end item whose link is still open
// carries linkId -1; others are left as they are. It has to run before the network expands the
// list.
void RouteCalculator::CutRouteEnds(RouteElementList& list) {
    // These stay 0 if the destination link is not found; the length then comes from the position's
    // shape or falls to the minimum of 1.
    float destinationLength = 0.0f;
    uint16_t destinationAttributes = 0;
    if (destination_.HasLink()) {
        FoundLink found;
        if (FindLink(destinationNodeKey_, destination_.linkId, found)) {
            destinationLength = static_cast<float>(found.link.GetLength());
            destinationAttributes = static_cast<uint16_t>(found.link.GetClassAndFlags());
        }
    }
    auto& items = list.elements;
    if (start_.HasLink() && !items.empty() && items.front().linkId == -1) {
        items.front().linkId = start_.linkId;
        // If the next item already lies on the start link, the placeholder is dropped, so the link
        // does not appear twice. The reference to the first item is taken only after this, since
        // erasing would leave it pointing at the wrong content.
        if (items.size() > 1 && items[1].linkId == start_.linkId) items.erase(items.begin());
        RouteElement& first = items.front();
        const RouteElement reference = MakeStartItem(first.position);
        std::copy(std::begin(reference.street), std::end(reference.street), std::begin(first.street));
        // The length must be worked out before position and node are overwritten below, because
        // AtReferenceNode reads both to see which end of the link the route leaves by.
        first.length = static_cast<int32_t>(
            PartialLength(AtReferenceNode(first, startNodeKey_, start_.reference), start_, startLinkLength_));
        const float speed = params_.speedTable[startLinkAttributes_ & linkword::kClassMask];
        first.time = std::max<int32_t>(1, itemtime::Seconds(static_cast<float>(first.length), speed));
        first.position = start_.matched;
        first.node = startNodeKey_;
    }
    if (destination_.HasLink() && !items.empty() && items.back().linkId == -1) {
        // Start and destination share a link and there is no real route between them, so the start
        // item alone stands for the link.
        if (destination_.linkId == start_.linkId && items.size() < 3) {
            items.pop_back();
        } else {
            RouteElement& last = items.back();
            last.linkId = destination_.linkId;
            const PackedAttributes packed = PackAttributeWord(destinationAttributes);
            std::copy(packed.begin(), packed.end(), std::begin(last.street));
            last.length = static_cast<int32_t>(
                PartialLength(AtReferenceNode(last, destinationNodeKey_, destination_.reference), destination_,
                              destinationLength));
            const float speed = params_.speedTable[destinationAttributes & linkword::kClassMask];
            last.time = std::max<int32_t>(1, itemtime::Seconds(static_cast<float>(last.length), speed));
            last.node = destinationNodeKey_;
        }
    }
}

// Sums in double so that long lists lose little precision. The time is stored in hours: 5400
// seconds become 1.5.
void RouteCalculator::ComputeTotals(const RouteElementList& list) {
    double length = 0.0;
    double seconds = 0.0;
    for (const RouteElement& item : list.elements) {
        length += item.length;
        seconds += item.time;
    }
    routeLength_ = static_cast<float>(length);
    routeTime_ = static_cast<float>(seconds / 3600.0);
}

void RouteCalculator::BuildCurrentRoute(int completionWord, int mode) {
    (void)completionWord;  // the completion does not read it
    (void)mode;
    routeBuilt_ = true;
    // Both positions lie on one link, so a single start item is the whole route and the network is
    // not asked to expand anything.
    if (sameLink) {
        RouteElement item = MakeStartItem(start_.matched);
        routeLength_ = static_cast<float>(item.length);
        routeTime_ = static_cast<float>(item.time) / 3600.0f;
        const RecursiveLockGuard hold(lock_);
        current_.elements.assign(1, std::move(item));
        current_.destination = storedDestination_.matched;
        current_.status = RouteElementList::kStatusUnset;
        return;
    }
    routeTime_ = 0.0f;
    routeLength_ = 0.0f;
    working_.elements.clear();
    working_.status = RouteElementList::kStatusUnset;
    (void)BuildRoute(working_);
    CutRouteEnds(working_);
    working_.destination = storedDestination_.matched;
    // The expansion may report progress up to 98 at most, which leaves 100 for the finished route;
    // a deferred request without traffic gets 0 as its ceiling.
    const int ceiling = request_.kind == RouteCalcRequest::kDeferred && considerTraffic_ == 0 ? 0 : kCompletionCeiling;
    if (!network_ || !network_->ExpandRoute(working_, &relay_, ceiling, request_.kind == RouteCalcRequest::kLimited,
                                            request_.passThroughA != 0, request_.passThroughB != 0)) {
        working_.status = kStatusFailed;
    }
    // Runs before the totals are summed, so that the removed pieces are not counted.
    RemoveLevelCrossingUTurns(working_);
    const bool failed = working_.status == kStatusFailed;
    // For a limited request the totals stay at the 0 set above.
    if (request_.kind != RouteCalcRequest::kLimited && !failed) ComputeTotals(working_);
    if (!failed) NotifyProgress(100);
    ReleaseSearchScratch();
    const RecursiveLockGuard hold(lock_);
    // For other request kinds the list waits in working_ until GetRouteItems is called with
    // kAdoptMode.
    if (request_.kind == RouteCalcRequest::kPlain || request_.kind == RouteCalcRequest::kLimited) {
        current_.elements = working_.elements;
        current_.destination = working_.destination;
        current_.status = working_.status;
    }
    if (failed) {
        current_.status = kStatusFailed;
        // Emptied so that a later kAdoptMode call finds nothing to take from a failed build.
        working_.elements.clear();
        working_.status = RouteElementList::kStatusUnset;
    }
}

// Returns a pointer to current_, which the calculator owns; later calls change the list behind it.
// Release and adopt are handled before the validity check and thus work without a valid route. Any
// other mode but 0 forces a new build, while 0 builds only when needed. lock_ is taken again
// inside BuildCurrentRoute, so it has to be recursive.
RouteElementList* RouteCalculator::GetRouteItems(int ignored, int completionWord, int mode) {
    (void)ignored;
    const RecursiveLockGuard hold(lock_);
    if (mode == kReleaseMode) {
        ReleaseAllSearchData();
        return &current_;
    }
    if (mode == kAdoptMode) {
        if (!working_.empty()) {
            current_.elements = std::move(working_.elements);
            current_.destination = working_.destination;
            current_.status = working_.status;
            // A moved-from vector has no guaranteed content; clearing it makes a second adopt call
            // leave current_ alone.
            working_.elements.clear();
        }
        return &current_;
    }
    if (routeValid_ == 0) {
        current_.elements.clear();
        ReleaseSearchScratch();
        return &current_;
    }
    if (mode != 0 || NeedsBuild()) BuildCurrentRoute(completionWord, mode);
    return &current_;
}

bool RouteCalculator::NeedsBuild() const {
    // A list left from an earlier calculation is not this calculation's route.
    return current_.empty() || !routeBuilt_;
}

// Hours, or -1 without a valid route. The first call after a calculation may build the whole route
// and so take much longer than later ones.
float RouteCalculator::GetTravelTime() {
    if (routeValid_ == 0) return -1.0f;
    if (NeedsBuild()) (void)GetRouteItems(0, 0, 0);
    return routeTime_;
}

float RouteCalculator::GetLength() {
    if (routeValid_ == 0) return -1.0f;
    if (NeedsBuild()) (void)GetRouteItems(0, 0, 0);
    return routeLength_;
}

// Never builds: the list may be empty or belong to an earlier calculation unless GetRouteItems ran
// before.
RouteElementList* RouteCalculator::GetItemList(int selector) {
    return selector == kRouteItems ? &current_ : nullptr;
}

// Created on first use and kept, so callers share one graph that the calculator owns and must not
// delete it. Null without a network.
IRouteRoadGraph* RouteCalculator::GetRoadGraph() {
    if (!network_) return nullptr;
    if (!roadGraph_) roadGraph_ = std::make_unique<NetworkRoadGraph>(network_);
    return roadGraph_.get();
}
