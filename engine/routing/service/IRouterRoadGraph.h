#pragma once
// The road graph of the open map as the router service uses it beside the search: block
// sets, the dynamic word of a link and the region flag.
#include <cstdint>
#include <memory>

#include "foundation/geo/GeoPoint.h"

struct BlockSet;
class RoutingNetwork;

class IRouterRoadGraph {
public:
    virtual ~IRouterRoadGraph() = default;
    [[nodiscard]] virtual bool AddBlockSet(const BlockSet& set) = 0;
    [[nodiscard]] virtual bool RemoveBlockSet(const BlockSet& set) = 0;
    // False when the graph knows nothing of the link at that point.
    [[nodiscard]] virtual bool GetDynamicLinkInfo(int32_t linkId, GeoPoint firstPoint, uint32_t& word) const = 0;
    virtual bool GetRegionFlag() const = 0;
    // The network the search runs on; null for graphs that are not backed by one.
    virtual std::shared_ptr<RoutingNetwork> GetNetwork() const = 0;
};
