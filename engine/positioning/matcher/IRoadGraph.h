#pragma once
// The matcher's view of the road graph: the node at a point, with the map element and the
// kind of each of its links, in link order. Enough to follow the roads ahead of the vehicle
// through the next crossings.
#include <cstdint>
#include <vector>

#include "foundation/geo/GeoPoint.h"

struct RoadGraphLink {
    int32_t elementId = -1;
    int kind = 0;  // 0 when the graph stores no link kinds
};

class IRoadGraph {
public:
    virtual ~IRoadGraph() = default;
    // The node within radius metres of the point, preferring the end of the hinted element;
    // links gets every link of the node. False when there is no such node.
    [[nodiscard]] virtual bool FindNode(GeoPoint point, float radius, int32_t elementId,
                                        std::vector<RoadGraphLink>& links) const = 0;
};
