/*
 * Compares routes with a plain level-0 graph built once from the generated network. The
 * constructor prices each arc with the given cost function and puts the drivable ones into a Boost
 * graph. Check walks a route arc by arc and sums the same prices, so its cost can be compared
 * directly with what Optimum finds for the destination node. The network is held by reference and
 * must outlive the checker.
 */
#include "tests/support/RouteChecker.h"

#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/property_map/property_map.hpp>

#include <cmath>
#include <limits>
#include <utility>

#include "engine/mapdb/route/RouteElement.h"
#include "engine/routing/search/RouteCalculator.h"

namespace testsupport {

namespace {

struct EdgeCost {
    double cost = 0.0;
};
using Csr = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, EdgeCost>;

}  // namespace

// The class serves as both attribute words of the call, and fabs drops the sign because Dijkstra
// needs weights that are not negative.
LinkCostFunction CalculatorLinkCosts(const RouteCalculator& calc) {
    return [&calc](int roadClass, int length) {
        const auto word = static_cast<uint16_t>(roadClass);
        return static_cast<double>(std::fabs(calc.ExpansionCost(word, length, nullptr, false, word)));
    };
}

struct RouteChecker::Graph {
    Csr csr;
};

RouteChecker::RouteChecker(const GeneratedNetwork& network, const LinkCostFunction& cost) : network_(network) {
    std::vector<std::pair<int, int>> edges;
    std::vector<EdgeCost> weights;
    costs_.resize(network.arcs.size());
    for (size_t n = 0; n < network.arcs.size(); ++n) {
        for (const NetworkArc& arc : network.arcs[n]) {
            const double c = cost(arc.roadClass, arc.lengthMetres);
            // Stored before the direction test, so that costs_[n][j] belongs to network.arcs[n][j]
            // even for arcs that cannot be driven; Check relies on the shared index.
            costs_[n].push_back(c);
            if (!arc.CanLeave()) continue;
            edges.emplace_back(static_cast<int>(n), arc.target);
            weights.push_back({c});
        }
    }
    // Boost reads the edge range more than once, which vectors allow. Edge i takes weight i, so
    // both vectors must grow together.
    graph_ = std::make_unique<Graph>(Graph{Csr(boost::edges_are_unsorted_multi_pass, edges.begin(), edges.end(),
                                               weights.begin(), network.arcs.size())});
}

// Defined here because unique_ptr needs the complete Graph to delete it.
RouteChecker::~RouteChecker() = default;

std::vector<double> RouteChecker::Optimum(int from) const {
    const Csr& g = graph_->csr;
    std::vector<double> distance(network_.arcs.size());
    std::vector<Csr::vertex_descriptor> predecessor(network_.arcs.size());
    boost::dijkstra_shortest_paths(
        g, static_cast<Csr::vertex_descriptor>(from),
        boost::predecessor_map(boost::make_iterator_property_map(predecessor.begin(), get(boost::vertex_index, g)))
            .distance_map(boost::make_iterator_property_map(distance.begin(), get(boost::vertex_index, g)))
            .weight_map(get(&EdgeCost::cost, g))
            .distance_inf(std::numeric_limits<double>::infinity()));
    return distance;
}

std::vector<int32_t> RouteChecker::Expand(const RouteElementList& items) const {
    std::vector<int32_t> out;
    for (const RouteElement& item : items.elements) {
        if (item.linkId == -1) continue;
        const auto merged = network_.segments.find(item.linkId);
        // An id without an entry in segments is taken as a level-0 link already. Merged links are
        // expanded in their stored order.
        if (merged == network_.segments.end()) {
            out.push_back(item.linkId);
        } else {
            out.insert(out.end(), merged->second.begin(), merged->second.end());
        }
    }
    return out;
}

// On an error the result keeps the expanded links and the cost summed up to that point. The number
// in the message counts expanded links, not the route's items.
RouteCheckResult RouteChecker::Check(const RouteElementList& items, int from, int to) const {
    RouteCheckResult result;
    result.links = Expand(items);
    int at = from;
    int previous = -1;
    for (size_t k = 0; k < result.links.size(); ++k) {
        const int32_t id = result.links[k];
        const auto& arcs = network_.arcs.at(at);
        int found = -1;
        for (size_t j = 0; j < arcs.size(); ++j) {
            if (arcs[j].id == id) found = static_cast<int>(j);
        }
        if (found < 0) {
            result.error = "item " + std::to_string(k) + ": link " + std::to_string(id) + " does not leave node " +
                           std::to_string(at);
            return result;
        }
        const NetworkArc& arc = arcs[found];
        if (!arc.CanLeave()) {
            result.error = "item " + std::to_string(k) + ": link " + std::to_string(id) + " driven against its direction";
            return result;
        }
        // Driving link 9 from node 4 to 5 and link 9 again back to 4 counts as one U-turn and
        // stays valid. Returning over a different link between the same nodes does not count.
        if (arc.target == previous && k > 0 && result.links[k - 1] == id) ++result.uTurns;
        result.cost += costs_[at][found];
        previous = at;
        at = arc.target;
    }
    // An empty route passes only when from and to are the same node.
    if (at != to) {
        result.error = "route ends at node " + std::to_string(at) + ", not " + std::to_string(to);
        return result;
    }
    result.valid = true;
    return result;
}

}  // namespace testsupport
