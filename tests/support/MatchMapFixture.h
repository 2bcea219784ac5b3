#pragma once
// A small road map for the map matcher's tests: elements with exact point lists, type
// codes and one-way codes, and a route made of element ids. Served through fakes of the
// element source, element, element iterator and route cursor, or written into a mini map
// folder for the real map database.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/positioning/matcher/Forward.h"
#include "foundation/geo/GeoPoint.h"

namespace testsupport {

class MiniMapFolder;

struct MatchMapElement {
    int32_t id = 0;
    uint16_t typeCode = 0;
    uint32_t attributes = 0;  // one-way code in bits 9-10
    std::vector<GeoPoint> points;
    int linkKind = 0;             // kind of the element's links in the road graph
    bool missingOnLookup = false;  // the element source no longer finds it by id
};

struct MatchMapQueries {
    int rectQueries = 0;
    int elementLookups = 0;
    int nodeQueries = 0;
};

class MatchMapFixture {
public:
    static constexpr uint16_t kRoadCode = 1001;
    static constexpr uint16_t kLastRoadCode = 1100;
    static constexpr uint16_t kOtherCode = 1500;
    static constexpr uint16_t kTunnelCode = 1604;
    static constexpr uint16_t kTunnelCode2 = 1605;

    // Ids count from 1 in the order of adding. directionCode: 1 and 3 one-way, else two-way.
    int32_t AddRoad(std::vector<GeoPoint> points, int32_t directionCode = 0, uint16_t typeCode = kRoadCode);
    int32_t AddElement(uint16_t typeCode, std::vector<GeoPoint> points, int32_t directionCode = 0);
    // A route item driven along the element's points, or against them when reversed (its
    // shape then comes reversed and its one-way code flipped). An id without element, or
    // an element without points, gives an item without shape.
    void AddRouteItem(int32_t elementId, bool reversed = false);

    void SetLinkKind(int32_t elementId, int kind);
    // The element stays in rectangle queries and the road graph but is no longer found by
    // id, as when the map changes under the matcher.
    void LoseOnLookup(int32_t elementId);

    IMapElementSourcePtr Source() const;
    // A road graph of the road elements: a node at every element end, linking the elements
    // that start or end exactly there (in id order); a node query takes the node within the
    // radius, an end of the hinted element first.
    IRoadGraphPtr Graph() const;
    IRouteItemCursorPtr Route() const;
    // Appends the elements to the map's element store: points in file units (0.00001
    // degree), the one-way code as the flags that the reader turns into it.
    void WriteInto(MiniMapFolder& map) const;

    const std::vector<MatchMapElement>& Elements() const { return *elements_; }
    const MatchMapQueries& Queries() const { return *queries_; }

private:
    struct RouteItem {
        int32_t elementId;
        bool reversed;
    };

    std::shared_ptr<std::vector<MatchMapElement>> elements_ = std::make_shared<std::vector<MatchMapElement>>();
    std::shared_ptr<MatchMapQueries> queries_ = std::make_shared<MatchMapQueries>();
    std::vector<RouteItem> route_;
};

}  // namespace testsupport
