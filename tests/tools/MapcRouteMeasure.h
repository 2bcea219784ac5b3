#pragma once
// Routes on compiled maps as the user gets them: the router between points picked on the
// map, the items' drawn lines, and a plain Dijkstra over level 0 to measure them against.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <queue>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/RoutingOptions.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/routing/search/RouteCalculator.h"
#include "engine/routing/search/RouteSearchParams.h"
#include "engine/routing/search/RouteStatus.h"
#include "foundation/geo/GeoDistance.h"
#include "tests/tools/MapcRoutingFixture.h"
#include "tools/mapc/LevelStage.h"

namespace maptoolstest::routemeasure {

inline constexpr int kCar = 1;

inline double MetresBetween(GeoPoint a, GeoPoint b) { return GeoDistanceNear(a.x, a.y, b.x, b.y); }

inline double PolylineMetres(const std::vector<GeoPoint>& line) {
    double sum = 0.0;
    for (size_t k = 1; k < line.size(); ++k) sum += MetresBetween(line[k - 1], line[k]);
    return sum;
}

// One route item as drawn.
struct DrawnItem {
    int32_t linkId = 0;
    int32_t sourceLinkId = 0;
    int32_t length = 0;
    GeoPoint position;
    std::vector<GeoPoint> polyline;
};

struct DrawnRoute {
    int status = 0;
    int32_t length = 0;
    int32_t duration = 0;
    std::vector<DrawnItem> items;
};

// The ends of a position's link in the level-0 graph: the node at its reference vertex and
// the far node, with the link's index at each.
struct LinkEnds {
    NodeRef near, far;
    int nearIndex = 0, farIndex = 0;
    int length = 0;
    bool ok = false;
};

inline LinkEnds EndsOf(const RoutingNetwork& net, const LinkPosition& p) {
    LinkEnds out;
    NearestNodeQuery q;
    q.position = p.reference;
    q.radius = 2000.0f;
    q.filter = p.linkId;
    if (!net.FindNearestNode(q)) return out;
    const std::unique_ptr<NodeCursor> node = net.CreateNodeCursor(NodeRef{q.address, -1, 0});
    LinkCursor link;
    for (link.Reset(*node, 0, kCar); link.IsValid(); link.Next()) {
        if (static_cast<int32_t>(link.GetLinkId()) != p.linkId) continue;
        out.near = node->GetNodeRef();
        out.far = link.GetTargetRef();
        out.nearIndex = link.GetIndex();
        out.farIndex = link.GetReverseIndex();
        out.length = link.GetLength();
        out.ok = true;
        return out;
    }
    return out;
}

// Cost of a link: metres, or seconds at the search's class speeds.
using CostOf = std::function<double(const LinkCursor&, double metres)>;

// A plain Dijkstra over level 0 between two link positions, both ways out of the start link
// and into the destination link as the links' directions allow; states are a node and the
// link it was entered by, so turn tables count. Infinity without a route.
inline double Optimum(const RoutingNetwork& net, const LinkPosition& from, const LinkPosition& to, const CostOf& cost) {
    const LinkEnds a = EndsOf(net, from), b = EndsOf(net, to);
    if (!a.ok || !b.ok) return INFINITY;
    using State = std::pair<GraphAddress, int>;
    std::map<State, double> best;
    std::priority_queue<std::pair<double, State>, std::vector<std::pair<double, State>>, std::greater<>> open;
    auto push = [&](State s, double c) {
        auto [it, added] = best.emplace(s, c);
        if (!added && it->second <= c) return;
        it->second = c;
        open.push({c, s});
    };
    // The start link as a car may leave it: over the end it is allowed to run towards.
    auto startLink = [&](const NodeRef& node, int index) {
        const std::unique_ptr<NodeCursor> cursor = net.CreateNodeCursor(node);
        LinkCursor l;
        l.Reset(*cursor, index, kCar);
        return l;
    };
    // The part beyond a position on the link's shape, as the route's end items measure it.
    auto beyond = [](const LinkPosition& p, const LinkEnds& ends) {
        return (p.shapeLength > 0.0f ? p.shapeLength : static_cast<float>(ends.length)) - p.offset;
    };
    {
        LinkCursor towardsFar = startLink(a.near, a.nearIndex);
        if (towardsFar.GetDirection() == 1 || towardsFar.GetDirection() == 2)
            push({a.far.address, a.farIndex}, cost(towardsFar, beyond(from, a)));
        LinkCursor towardsNear = startLink(a.far, a.farIndex);
        if (towardsNear.GetDirection() == 1 || towardsNear.GetDirection() == 2)
            push({a.near.address, a.nearIndex}, cost(towardsNear, from.offset));
    }
    double result = INFINITY;
    while (!open.empty()) {
        const auto [c, state] = open.top();
        open.pop();
        if (c >= result) break;
        if (best[state] < c) continue;
        const std::unique_ptr<NodeCursor> node = net.CreateNodeCursor(NodeRef{state.first, -1, 0});
        LinkCursor link;
        for (link.ResetRestricted(*node, true, state.second, kCar, nullptr); link.IsValid(); link.Next()) {
            if (static_cast<int32_t>(link.GetLinkId()) == to.linkId) {
                // Into the destination link: only the part up to the position.
                const bool fromNear = state.first == b.near.address;
                result = std::min(result, c + cost(link, fromNear ? to.offset : beyond(to, b)));
                continue;
            }
            push({link.GetTargetRef().address, link.GetReverseIndex()}, c + cost(link, link.GetLength()));
        }
    }
    return result;
}

class RouteEndsFixture : public maptoolstest::RoutingFixture {
protected:
    static constexpr const wchar_t* kLevelsArchive = L"\\Card\\Maps\\DemoLevels.map";

    // The map's archive and folder, a map database over the folder (for the items' shapes)
    // and the router on the archive.
    void Open(const maptoolstest::Compiled& c, const std::wstring& archive) {
        WriteFolder(c.map);
        db_ = MapDatabasePtr(new MapDatabase(FileCache::Create(512)));
        ASSERT_TRUE(db_->Open(LevelPath(c.desc).c_str(), 0));
        OpenRouter(c.map, archive, db_);
        net_ = OpenRoutingDatabase(archive, nullptr);
        ASSERT_NE(net_, nullptr);
    }
    void RouteType(int type) {
        RoutingOptions o = *router_->GetOptions();
        o.routerInt = type;
        router_->SetOptions(&o);
    }
    LinkPosition PositionAt(GeoPoint p) {
        ILocationPartPtr location;
        router_->CreateLocationAtPoint(location, &p, nullptr);
        return location && location->GetPositionCount() > 0 ? *location->PositionsBegin() : LinkPosition();
    }
    DrawnRoute Drive(GeoPoint from, GeoPoint to) {
        const RouteResult result = CalculateResult(from, to);
        DrawnRoute out;
        out.status = result.status;
        out.length = result.length;
        out.duration = result.duration;
        RouteIteratorPtr it = result.CreateIterator();
        for (bool more = it && it->IsValid(); more; more = it->Next()) {
            const RouteElement* e = it->Current();
            out.items.push_back({e->linkId, e->sourceLinkId, e->length, e->position, e->polyline});
        }
        return out;
    }
    CostOf Cost(int type) {
        RouteSearchParams params = RouteSearchParams::FromOptions(*router_->GetOptions());
        params.routeType = type;
        return [params, type](const LinkCursor& l, double metres) {
            if (type == RouteSearchParams::kShortest) return metres;
            // Whole seconds per link, as route items count them.
            const double speed = params.GetLinkSpeed(static_cast<uint16_t>(l.GetClassAndFlags()), true);
            return std::max(1.0, std::trunc(metres * 3.6 / speed));
        };
    }

    MapDatabasePtr db_;
    std::shared_ptr<RoutingNetwork> net_;
};

struct Figures {
    std::vector<double> ratios;
    double worstEndError = 0.0, worstShapeLoss = 0.0, worstGap = 0.0;
    double worstExcess = 0.0;  // over the optimum, in its unit
    int above = 0;             // routes with items expanded from merged links
    double Median() {
        std::sort(ratios.begin(), ratios.end());
        return ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
    }
    double Worst() const { return ratios.empty() ? 0.0 : *std::max_element(ratios.begin(), ratios.end()); }
};

// Routes between every pair of some points, shortest or quickest: against a plain search
// over level 0 that may leave the start either way, the partial end items against what
// their lines cover and the shape they were cut from, and the joined line.
class RouteMeasure : public RouteEndsFixture {
protected:
    // Routes between every pair of the points in one mode, measured into f.
    void Measure(const std::vector<GeoPoint>& points, int type, Figures& f) {
        RouteType(type);
        const CostOf cost = Cost(type);
        for (size_t i = 0; i < points.size(); ++i)
            for (size_t j = 0; j < points.size(); ++j) {
                const LinkPosition a = PositionAt(points[i]), b = PositionAt(points[j]);
                if (i == j || a.linkId == b.linkId) continue;
                SCOPED_TRACE(testing::Message() << i << " to " << j);
                const double optimum = Optimum(*net_, a, b, cost);
                const DrawnRoute r = Drive(points[i], points[j]);
                // An extract's edge cuts some streets off.
                if (!std::isfinite(optimum)) {
                    EXPECT_NE(r.status, RouteResult::kRouteAvailable);
                    continue;
                }
                ASSERT_EQ(r.status, RouteResult::kRouteAvailable);
                ASSERT_GE(r.items.size(), 2u);
                const double found = type == RouteSearchParams::kShortest ? r.length : r.duration;
                f.ratios.push_back(found / std::max(optimum, 1.0));
                f.worstExcess = std::max(f.worstExcess, found - optimum);
                const struct {
                    const DrawnItem& item;
                    const LinkPosition& at;
                    GeoPoint node;  // the end of the item's line at its link's end
                } ends[] = {{r.items.front(), a, r.items.front().polyline.back()},
                            {r.items.back(), b, r.items.back().polyline.front()}};
                for (const auto& end : ends) {
                    ASSERT_EQ(end.item.linkId, end.at.linkId);
                    const double drawn = PolylineMetres(end.item.polyline);
                    f.worstEndError = std::max(f.worstEndError, std::fabs(end.item.length - drawn));
                    // The line keeps every vertex of the shape between the position and the node.
                    std::vector<GeoPoint> shape;
                    IMapElementPtr element = db_->GetElement(end.at.linkId);
                    ASSERT_TRUE(element && element->GetPoints(shape));
                    const bool towardsReference = MetresBetween(end.node, shape.front()) < MetresBetween(end.node, shape.back());
                    const double part = towardsReference ? end.at.offset : PolylineMetres(shape) - end.at.offset;
                    f.worstShapeLoss = std::max(f.worstShapeLoss, part - drawn);
                }
                f.above += std::any_of(r.items.begin(), r.items.end(),
                                       [&](const DrawnItem& e) { return net_->IsMergedLink(e.sourceLinkId); });
                for (size_t k = 1; k < r.items.size(); ++k) {
                    ASSERT_FALSE(r.items[k].polyline.empty());
                    f.worstGap = std::max(f.worstGap, MetresBetween(r.items[k - 1].polyline.back(), r.items[k].polyline.front()));
                }
            }
    }
    // Items count whole metres; the drawn line of an end item is its part of the shape.
    static void ExpectMeasured(Figures& f, const char* map, int levels, int type) {
        std::printf("%s, levels %d, %s: %zu routes, to the optimum median %.4f worst %.4f; end items off by %.2f m at "
                    "most, lines short of their shape by %.2f m, gaps up to %.1f m; at most %.0f over; %d over merged links\n",
                    map, levels, type == RouteSearchParams::kShortest ? "shortest" : "quickest", f.ratios.size(), f.Median(),
                    f.Worst(), f.worstEndError, f.worstShapeLoss, f.worstGap, f.worstExcess, f.above);
        EXPECT_LE(f.worstEndError, 1.0);
        EXPECT_LE(f.worstShapeLoss, 0.5);
        EXPECT_LE(f.worstGap, 5.0);
    }
};

}  // namespace maptoolstest::routemeasure
