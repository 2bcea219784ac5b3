// A route through a list of targets: sections between consecutive targets joined into one
// item list, run twice so that via points with a pass-by radius are replaced by the places
// where the route enters and leaves their circle.
#include <cstdint>
#include <vector>

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/mapdb/route/RouteElement.h"
#include "engine/routing/result/RouteItemIterator.h"
#include "engine/routing/service/ICalculationProgress.h"
#include "engine/routing/service/RouterService.h"
#include "foundation/geo/GeoDistance.h"

namespace {

using Locations = std::vector<ILocationPartPtr>;

const GeoPoint kNoJunction{-1.0f, -1.0f};

bool EqualPoints(GeoPoint a, GeoPoint b) { return a.x == b.x && a.y == b.y; }

// The link of its only candidate; -1 stands for every location without exactly one.
int32_t Identity(const ILocationPartPtr& location) { return location ? location->GetLinkId() : -1; }
// Two places on one link count as the same, and so do two locations that both give -1, null ones
// included.
bool Same(const ILocationPartPtr& a, const ILocationPartPtr& b) { return Identity(a) == Identity(b); }

// Drops repeats of the same location; a repeated last one replaces the output's last.
// The list of the caller's locations is filtered alongside, so that the two stay parallel.
void FilterTargets(Locations& list, Locations& parallel) {
    Locations kept;
    Locations keptParallel;
    // Each entry is compared with its neighbour in the input, so a target that comes back later
    // stays. For links 5 5 7 7 the second 5 is skipped and the last 7 replaces the 7 before it.
    // For 5 5 the output holds a single entry when the last one comes, so nothing is popped and
    // the list keeps its two ends.
    for (size_t i = 0; i < list.size(); ++i) {
        const bool last = i + 1 == list.size();
        if (i > 0 && Same(list[i], list[i - 1])) {
            if (!last) continue;
            if (kept.size() > 1) {
                kept.pop_back();
                keptParallel.pop_back();
            }
        }
        kept.push_back(list[i]);
        keptParallel.push_back(parallel[i]);
    }
    list = std::move(kept);
    parallel = std::move(keptParallel);
}

// Where two shapes meet, comparing their end points.
GeoPoint JunctionOf(const std::vector<GeoPoint>& a, const std::vector<GeoPoint>& b) {
    // The comparison has no tolerance. If the shapes meet at both ends, the first matching pair in
    // this order decides. A link that is not found has an empty shape and therefore no junction.
    if (a.empty() || b.empty()) return kNoJunction;
    if (EqualPoints(a.front(), b.front())) return b.front();
    if (EqualPoints(a.front(), b.back())) return a.front();
    if (EqualPoints(a.back(), b.front())) return b.front();
    if (EqualPoints(b.back(), a.back())) return b.back();
    return kNoJunction;
}

}  // namespace

// State of one pass over the targets. Join must be called section by section in driving order: the
// last item of a section waits in pending_ until the next one, which starts at the same target,
// shows whether the route goes on or turns back.
class RouterService::TargetPass {
public:
    TargetPass(RouterService& service, size_t sections) : service_(service), sections_(sections) {}

    std::vector<GeoPoint> ShapeOf(int32_t linkId) const {
        std::vector<GeoPoint> points;
        const IMapElementPtr link = service_.GetMapElement(linkId);
        if (link) static_cast<void>(link->GetPoints(points));
        return points;
    }

    // Take two sections with items a b c and c d e. The first call joins a and b and holds c back.
    // The second finds where c meets d: if that differs from where b meets c, a single c with both
    // lengths and times goes in before d and e; otherwise c is left out and a b d e remains.
    void Join(const std::vector<RouteElement>& items, size_t k) {
        const size_t n = items.size();
        for (size_t i = 0; i < n; ++i) {
            if (i + 2 == n) previousShape_ = ShapeOf(items[i].linkId);
            if (i + 1 == n) junction_ = JunctionOf(previousShape_, ShapeOf(items[i].linkId));
            if (k + 1 != sections_ && i + 1 == n) {
                pending_ = items[i];
                continue;
            }
            if (k == 0 || i != 0) {
                joined_.push_back(items[i]);
                continue;
            }
            const GeoPoint entry =
                n > 1 ? JunctionOf(ShapeOf(items[0].linkId), ShapeOf(items[1].linkId)) : kNoJunction;
            if (EqualPoints(entry, junction_)) {
                // Leaving through the junction of arrival: the way in and back out is not driven.
                lengthSum_ -= 2 * pending_.length;
                continue;
            }
            pending_.position = junction_;
            pending_.length += items[0].length;
            pending_.time += items[0].time;
            joined_.push_back(pending_);
        }
    }

    RouterService& service_;
    size_t sections_;
    std::vector<RouteElement> joined_;
    RouteElement pending_;
    GeoPoint junction_ = kNoJunction;
    std::vector<GeoPoint> previousShape_;
    int32_t lengthSum_ = 0;
    int32_t durationSum_ = 0;
    int lastStatus_ = RouteResult::kNoRoute;
};

RouteResult& RouterService::CalculateThroughTargets(RouteResult& out, std::vector<ILocationPartPtr> locations,
                                                    int* legIndex, ICalculationProgress* observer,
                                                    uint8_t firstLegTraffic) {
    out = RouteResult(RouteResult::kNoRoute);
    // Kept unfiltered, so that legIndex counts in the caller's numbering even when repeats are
    // dropped from the working lists.
    const Locations callers = locations;
    Locations list = locations;
    Locations parallel = locations;
    bool firstPass = true;
    int progress = 0;
    for (;;) {
        if (list.size() < 2) {
            out = RouteResult(RouteResult::kNoRoute);
            return out;
        }
        FilterTargets(list, parallel);
        if (list.size() < 2) {
            out = RouteResult(RouteResult::kNoRoute);
            return out;
        }
        // With no target in between there is nothing to join or replace; legIndex keeps the value
        // it had.
        if (list.size() == 2) return CalculateBetween(out, list[0], list[1], observer);

        RouteCalculationPtr calculation = NewCalculation();
        IRouteCalculationCore* core = IRouteCalculationCore::AsCore(calculation);
        if (legIndex != nullptr) *legIndex = 0;
        const ILocationPartPtr firstTarget = list.front();
        const ILocationPartPtr lastTarget = list.back();
        ILocationPartPtr lastDestination = list[1];
        out = RouteResult(RouteResult::kNoRoute, RouteIteratorPtr(), 0, 0, list[0], list[1]);

        const size_t sections = list.size() - 1;
        TargetPass pass(*this, sections);
        for (size_t k = 0; k < sections; ++k) {
            const ILocationPartPtr& from = list[k];
            const ILocationPartPtr& to = list[k + 1];
            int failure = -1;
            // Exactly one position is required because the first is used below without a further
            // choice. The first check that fails sets the status, and the result names the two
            // ends of that section.
            if (!from || from->GetPositionCount() != 1) {
                failure = RouteResult::kStartNotReady;
            } else if (!to || to->GetPositionCount() != 1) {
                failure = RouteResult::kNoDestination;
            } else if (!roadGraph_) {
                failure = RouteResult::kNoRoadData;
            } else if (core == nullptr) {
                failure = RouteResult::kNoRoute;
            }
            if (failure >= 0) {
                out = RouteResult(failure, RouteIteratorPtr(), 0, 0, from, to);
                return out;
            }
            RouteRequest request;
            request.reroute = 1;
            request.calculationFlag = 1;
            core->SetRoadGraph(roadGraph_);
            core->SetMapPath(mapPath_);
            // Compared by link and not by k: a later section starting on the first target's link
            // gets the traffic setting too.
            const bool leavesFirst = Same(from, firstTarget);
            if (leavesFirst) request.avoidTraffic = firstLegTraffic;
            const LinkPosition& start = *from->PositionsBegin();
            const LinkPosition& destination = *to->PositionsBegin();
            RouteResult section = CalculateSection(calculation, start, from, destination, to, request, nullptr);
            if (leavesFirst && section.status != 0 && section.status != 5 && section.status != RouteResult::kNoRoadData) {
                request.avoidTraffic = 0;
                section = CalculateSection(calculation, start, from, destination, to, request, nullptr);
            }
            if (observer != nullptr) {
                if (firstPass || !Same(to, lastTarget)) {
                    // The two passes share the scale about equally. Four targets make three
                    // sections of 50 / 3 = 16, so the first pass reports 16, 32 and 48. Because
                    // the division rounds down, the end of the second pass reports 100 outright.
                    progress += 50 / static_cast<int>(list.size() - 1);
                    observer->ReportProgress(progress);
                } else {
                    observer->ReportProgress(100);
                }
                // Asked before the section's status is looked at, so a cancel wins over a failure.
                if (observer->IsCancelled()) {
                    out = RouteResult(0, RouteIteratorPtr(), 0, 0, from, to);
                    return out;
                }
            }
            if (section.status != RouteResult::kRouteAvailable && section.status != 5) {
                out = RouteResult(section.status, RouteIteratorPtr(), 0, 0, from, to);
                return out;
            }
            const RouteElementList* items = core->GetItemList(IRouteCalculation::kRouteItems);
            // The items are copied now because the next section runs on the same calculation.
            if (items != nullptr) pass.Join(items->elements, k);
            pass.lastStatus_ = section.status;
            lastDestination = to;
            pass.lengthSum_ += section.length;
            pass.durationSum_ += section.duration;

            if (legIndex != nullptr) {
                // Leads from the working list to the caller's location at the same index, and from
                // there to its number. If B in A B C was replaced by B1 and B2, parallel holds A B
                // B C, so a section from B2 yields 1. The value is overwritten per section and
                // ends up describing the start of the last one.
                for (size_t i = 0; i < list.size() && i < parallel.size(); ++i) {
                    if (!Same(list[i], from)) continue;
                    for (size_t j = 0; j < callers.size(); ++j) {
                        if (Same(callers[j], parallel[i])) {
                            *legIndex = static_cast<int>(j);
                            break;
                        }
                    }
                    break;
                }
            }
        }

        // The joined items become the route; destination and status stay the last section's.
        RouteElementList* route = core->GetItemList(IRouteCalculation::kRouteItems);
        if (route != nullptr) route->elements = pass.joined_;

        Locations next;
        Locations nextParallel;
        for (size_t i = 0; i < list.size(); ++i) {
            const ILocationPartPtr& location = list[i];
            const uint32_t radius = location ? static_cast<uint32_t>(location->GetTag()) : 0;
            if (i == 0 || i + 1 == list.size() || radius == 0 || route == nullptr) {
                next.push_back(location);
                nextParallel.push_back(parallel[i]);
                continue;
            }
            GeoPoint centre;
            location->GetPoint(centre);
            bool inside = false;
            for (const RouteElement& item : route->elements) {
                // With radius 100 and items at distances 150, 80, 40 and 120, those at 80 and 120
                // are taken: the first inside and the first outside again. A later return into the
                // circle is ignored.
                const double distance = GeoDistanceFlat(centre, item.position.x, item.position.y);
                const bool take = inside ? distance > radius : distance < radius;
                if (!take) continue;
                ILocationPartPtr passed;
                CreateLocationAtPoint(passed, &item.position, &item.linkId);
                next.push_back(passed);
                nextParallel.push_back(parallel[i]);
                if (inside) break;
                inside = true;
            }
        }
        parallel = std::move(nextParallel);

        out = RouteResult(pass.lastStatus_, RouteItemIterator::Create(calculation, engine_, options_.vehicleType, false),
                          pass.lengthSum_, pass.durationSum_, firstTarget, lastDestination);
        // The first result serves to find the circles; the second pass overwrites it, even with a
        // failure.
        if (!firstPass) return out;
        firstPass = false;
        // Replaced together with parallel above: FilterTargets reads both with one index, so their
        // lengths must match.
        list = std::move(next);
    }
}
