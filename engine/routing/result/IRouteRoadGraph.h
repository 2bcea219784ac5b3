#pragma once
// The road graph a route was searched on, as far as walking the route needs it.
struct JunctionQuery;

class IRouteRoadGraph {
public:
    virtual ~IRouteRoadGraph() = default;
    // Fills the query's two lists with the other links at its junction.
    [[nodiscard]] virtual bool GetJunctionLinks(JunctionQuery& query, int vehicleType) const = 0;
};
