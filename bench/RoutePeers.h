#pragma once
// Peers of the route calculation on an in-memory copy of a level-0 road graph: Boost Graph's
// Dijkstra on a CSR, stopped once the target is settled, and a bidirectional Dijkstra on
// forward and reverse CSR arrays of the same edges. Both give the optimum cost between two
// nodes (infinity when the target cannot be reached) and the nodes they settled.
#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/property_map/property_map.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <queue>
#include <utility>
#include <vector>

namespace bench {

struct PeerEdge {
    int from = 0;
    int to = 0;
    double cost = 0.0;
};

class RoutePeers {
public:
    static constexpr double kUnreachable = std::numeric_limits<double>::infinity();

    RoutePeers(int nodeCount, const std::vector<PeerEdge>& edges)
        : forward_(nodeCount, edges, false), backward_(nodeCount, edges, true) {
        std::vector<std::pair<int, int>> pairs;
        std::vector<EdgeCost> costs;
        pairs.reserve(edges.size());
        costs.reserve(edges.size());
        for (const PeerEdge& e : edges) {
            pairs.emplace_back(e.from, e.to);
            costs.push_back({e.cost});
        }
        csr_ = std::make_unique<Csr>(boost::edges_are_unsorted_multi_pass, pairs.begin(), pairs.end(), costs.begin(),
                                     static_cast<size_t>(nodeCount));
        distances_.resize(static_cast<size_t>(nodeCount));
        predecessors_.resize(static_cast<size_t>(nodeCount));
        for (Side& side : sides_) {
            side.cost.assign(static_cast<size_t>(nodeCount), kUnreachable);
            side.stamp.assign(static_cast<size_t>(nodeCount), 0);
            side.settled.assign(static_cast<size_t>(nodeCount), 0);
        }
    }

    double Dijkstra(int from, int to) {
        settled_ = 0;
        try {
            boost::dijkstra_shortest_paths(
                *csr_, static_cast<Vertex>(from),
                boost::predecessor_map(
                    boost::make_iterator_property_map(predecessors_.begin(), boost::get(boost::vertex_index, *csr_)))
                    .distance_map(
                        boost::make_iterator_property_map(distances_.begin(), boost::get(boost::vertex_index, *csr_)))
                    .weight_map(boost::get(&EdgeCost::cost, *csr_))
                    .visitor(StopAt(static_cast<Vertex>(to), &settled_)));
        } catch (const Reached&) {
            return distances_[static_cast<size_t>(to)];
        }
        return kUnreachable;
    }

    double Bidirectional(int from, int to) {
        settled_ = 0;
        ++generation_;
        if (from == to) return 0.0;
        for (Side& side : sides_) side.open = {};
        Reach(sides_[0], from, 0.0);
        Reach(sides_[1], to, 0.0);
        double best = kUnreachable;
        const Arrays* arrays[2] = {&forward_, &backward_};
        while (!sides_[0].open.empty() && !sides_[1].open.empty()) {
            if (sides_[0].open.top().first + sides_[1].open.top().first >= best) break;
            const int s = sides_[0].open.top().first <= sides_[1].open.top().first ? 0 : 1;
            Side& here = sides_[s];
            Side& other = sides_[1 - s];
            const auto [cost, node] = here.open.top();
            here.open.pop();
            if (here.settled[node] == generation_ || cost > here.cost[node]) continue;
            here.settled[node] = generation_;
            ++settled_;
            const Arrays& a = *arrays[s];
            for (uint32_t k = a.first[node]; k < a.first[node + 1]; ++k) {
                const int next = a.target[k];
                const double reached = cost + a.cost[k];
                Reach(here, next, reached);
                if (other.stamp[next] == generation_ && reached + other.cost[next] < best) {
                    best = reached + other.cost[next];
                }
            }
        }
        return best;
    }

    // Nodes settled by the last search.
    uint64_t LastSettled() const { return settled_; }

private:
    struct EdgeCost {
        double cost = 0.0;
    };
    using Csr = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, EdgeCost>;
    using Vertex = boost::graph_traits<Csr>::vertex_descriptor;
    struct Reached {};

    class StopAt : public boost::default_dijkstra_visitor {
    public:
        StopAt(Vertex target, uint64_t* settled) : target_(target), settled_(settled) {}
        void finish_vertex(Vertex v, const Csr&) const {
            ++*settled_;
            if (v == target_) throw Reached{};
        }

    private:
        Vertex target_;
        uint64_t* settled_;
    };

    // Edges by their first node (or by their second, reversed).
    struct Arrays {
        Arrays(int nodeCount, const std::vector<PeerEdge>& edges, bool reversed)
            : first(static_cast<size_t>(nodeCount) + 1, 0) {
            for (const PeerEdge& e : edges) ++first[static_cast<size_t>(reversed ? e.to : e.from) + 1];
            for (size_t i = 1; i < first.size(); ++i) first[i] += first[i - 1];
            target.resize(edges.size());
            cost.resize(edges.size());
            std::vector<uint32_t> at(first.begin(), first.end() - 1);
            for (const PeerEdge& e : edges) {
                const uint32_t k = at[static_cast<size_t>(reversed ? e.to : e.from)]++;
                target[k] = reversed ? e.from : e.to;
                cost[k] = e.cost;
            }
        }
        std::vector<uint32_t> first;
        std::vector<int> target;
        std::vector<double> cost;
    };

    using Item = std::pair<double, int>;
    struct Side {
        std::vector<double> cost;
        std::vector<uint32_t> stamp;    // cost is of this search when equal to the generation
        std::vector<uint32_t> settled;  // likewise for settling
        std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    };

    void Reach(Side& side, int node, double cost) const {
        if (side.stamp[node] == generation_ && side.cost[node] <= cost) return;
        side.stamp[node] = generation_;
        side.cost[node] = cost;
        side.open.push({cost, node});
    }

    Arrays forward_;
    Arrays backward_;
    std::unique_ptr<Csr> csr_;
    std::vector<double> distances_;
    std::vector<Vertex> predecessors_;
    Side sides_[2];
    uint32_t generation_ = 0;
    uint64_t settled_ = 0;
};

}  // namespace bench
