#pragma once
// Calculated routes for tests of the route walk: links written into a mini map (known
// polylines and attribute words), an element list over them (points, links, lengths,
// durations, flag bytes, destination, status) and a road graph that answers junction
// queries from a table.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/mapdb/route/JunctionQuery.h"
#include "engine/mapdb/route/RouteElement.h"
#include "engine/routing/result/IRouteCalculation.h"
#include "engine/routing/result/IRouteRoadGraph.h"
#include "foundation/geo/GeoPoint.h"
#include "tests/support/MiniMapFolder.h"

namespace testsupport {

class FakeRoadGraph final : public IRouteRoadGraph {
public:
    struct Junction {
        std::list<SideRoadEntry> allowed;
        std::list<SideRoadEntry> forbidden;
    };
    // By (entry link, exit link) of the query.
    std::map<std::pair<int32_t, int32_t>, Junction> junctions;

    bool GetJunctionLinks(JunctionQuery& query, int vehicleType) const override;

    int Queries() const { return queries_; }
    const JunctionQuery& LastQuery() const { return last_; }
    int LastVehicleType() const { return lastVehicle_; }

private:
    mutable int queries_ = 0;
    mutable JunctionQuery last_;
    mutable int lastVehicle_ = -1;
};

// Owns the element list as the route calculation does.
class FakeRouteCalculation final : public IRouteCalculation {
public:
    FakeRouteCalculation(RouteElementList items, std::shared_ptr<FakeRoadGraph> graph)
        : items_(std::move(items)), graph_(std::move(graph)) {}

    RouteElementList* GetItemList(int selector) override { return selector == kRouteItems ? &items_ : nullptr; }
    IRouteRoadGraph* GetRoadGraph() override { return graph_.get(); }

private:
    RouteElementList items_;
    std::shared_ptr<FakeRoadGraph> graph_;
};

class RouteBuilder {
public:
    // Element id of the mini map's first added link (its three default elements come first).
    static constexpr int32_t kFirstLinkId = 131;
    // The id of the element written at an index: 127 records per index page, from page 1.
    static int32_t ElementId(size_t index) {
        return static_cast<int32_t>(((1 + index / 127) << 7) | (index % 127));
    }

    MiniMapFolder map;
    RouteElementList items;
    std::shared_ptr<FakeRoadGraph> graph = std::make_shared<FakeRoadGraph>();

    // A street in the mini map with the points rounded to the map's units; its id.
    int32_t AddLink(const std::vector<GeoPoint>& points, uint32_t flags = 0);
    // A link of a single point.
    int32_t AddPointLink(GeoPoint point);
    // A point as the map gives it back after rounding.
    static GeoPoint Rounded(GeoPoint p);

    RouteBuilder& Item(GeoPoint point, int32_t linkId, int32_t length, int32_t duration, uint8_t f0 = 0,
                       uint8_t f1 = 0, uint8_t f2 = 0);
    RouteBuilder& Destination(GeoPoint point);
    RouteBuilder& Status(int status);

    // A calculation holding a copy of the element list.
    RouteCalculationPtr Build() const;
};

}  // namespace testsupport
