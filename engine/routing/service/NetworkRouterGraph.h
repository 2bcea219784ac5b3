#pragma once
// The routing network of the open map behind the router service: block sets become link
// marks, the dynamic word of a link is the word of its turn record.
#include <memory>

#include "engine/routing/service/IRouterRoadGraph.h"

class NetworkRouterGraph final : public IRouterRoadGraph {
public:
    explicit NetworkRouterGraph(std::shared_ptr<RoutingNetwork> network) : network_(std::move(network)) {}

    [[nodiscard]] bool AddBlockSet(const BlockSet& set) override;
    [[nodiscard]] bool RemoveBlockSet(const BlockSet& set) override;
    [[nodiscard]] bool GetDynamicLinkInfo(int32_t linkId, GeoPoint firstPoint, uint32_t& word) const override;
    bool GetRegionFlag() const override;
    std::shared_ptr<RoutingNetwork> GetNetwork() const override { return network_; }

private:
    std::shared_ptr<RoutingNetwork> network_;
};
