#pragma once
// Checks a calculated route against a generated network's level-0 graph: its items,
// expanded to level-0 links, must chain from the start node to the destination node and
// drive every link only where its direction allows; the route's cost is summed with the
// given link costs. Boost Graph's Dijkstra over the same level-0 graph gives the optimum
// and reachability.
// No GoogleTest here (the road-network benchmark uses it as its peer).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/RoadNetworkGenerator.h"

class RouteCalculator;
struct RouteElementList;

namespace testsupport {

// The cost of driving one link (never negative).
using LinkCostFunction = std::function<double(int roadClass, int lengthMetres)>;
// The calculator's own expansion cost of a plain link (no traffic, no restricted node); the
// calculator must outlive the function.
LinkCostFunction CalculatorLinkCosts(const RouteCalculator& calc);

struct RouteCheckResult {
    bool valid = false;
    std::string error;                // why not valid
    double cost = 0.0;                // of the expanded route
    int uTurns = 0;                   // a link driven and straight back
    std::vector<int32_t> links;       // the expanded level-0 links
};

class RouteChecker {
public:
    RouteChecker(const GeneratedNetwork& network, const LinkCostFunction& cost);
    ~RouteChecker();
    RouteChecker(const RouteChecker&) = delete;
    RouteChecker& operator=(const RouteChecker&) = delete;

    // Level-0 link ids of the items in driving order (merged links expanded, node items
    // dropped).
    std::vector<int32_t> Expand(const RouteElementList& items) const;
    RouteCheckResult Check(const RouteElementList& items, int from, int to) const;
    // The cheapest cost from a node to every node; infinity where not reachable.
    std::vector<double> Optimum(int from) const;
    double ArcCost(int node, int arc) const { return costs_.at(node).at(arc); }

private:
    struct Graph;
    const GeneratedNetwork& network_;
    std::vector<std::vector<double>> costs_;
    std::unique_ptr<Graph> graph_;
};

}  // namespace testsupport
