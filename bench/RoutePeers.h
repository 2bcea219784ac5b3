/*
 * Answers shortest-path queries on one fixed graph in two ways, so that another route calculation
 * can be timed against both. The constructor turns the arc list into a Boost graph and two
 * adjacency arrays, one following the arcs and one reversed. Dijkstra and Bidirectional then reuse
 * working arrays held in the object, so one instance must not serve two queries at once. Both
 * return a cost, not a path. Node numbers must lie in 0 to nodes - 1 and costs must not be
 * negative; neither is checked here.
 */
#pragma once
// The peers of the route calculation benchmarks, over one level-0 graph held in memory:
// Boost Graph's Dijkstra on a compressed sparse row graph, stopped once the target is
// settled, and a plain bidirectional Dijkstra on the same arcs (forward and backward CSR,
// binary heaps with lazy deletion, stopped when the two frontiers' sum reaches the best
// meeting).
#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/property_map/property_map.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <utility>
#include <vector>

namespace routepeers {

struct Arc {
    int from = 0;
    int to = 0;
    double cost = 0.0;
};

class LevelZeroPeers {
public:
    LevelZeroPeers(int nodes, const std::vector<Arc>& arcs) : nodes_(nodes) {
        std::vector<std::pair<int, int>> pairs;
        std::vector<EdgeCost> weights;
        pairs.reserve(arcs.size());
        weights.reserve(arcs.size());
        for (const Arc& a : arcs) {
            pairs.emplace_back(a.from, a.to);
            weights.push_back({a.cost});
        }
        // Boost walks the pairs more than once with this tag, so they are stored in a vector
        // first. Weights are matched to pairs by position.
        csr_ = Csr(boost::edges_are_unsorted_multi_pass, pairs.begin(), pairs.end(), weights.begin(),
                   static_cast<size_t>(nodes));
        distance_.resize(nodes);
        predecessor_.resize(nodes);
        Build(arcs, false, forward_);
        Build(arcs, true, backward_);
        // Filled completely just once; later queries restore only the entries they touched.
        best_[0].assign(nodes, kInf);
        best_[1].assign(nodes, kInf);
        done_[0].assign(nodes, 0);
        done_[1].assign(nodes, 0);
    }

    // Boost Graph's Dijkstra from source, stopped when target is settled.
    double Dijkstra(int source, int target) {
        // The exception is the normal way out: StopAt throws it to leave Boost's loop early. If
        // the target is unreachable the search runs to its end, and Boost leaves the largest
        // finite double as the distance, not infinity as in Bidirectional.
        try {
            boost::dijkstra_shortest_paths(
                csr_, static_cast<Vertex>(source),
                boost::predecessor_map(boost::make_iterator_property_map(predecessor_.begin(), get(boost::vertex_index, csr_)))
                    .distance_map(boost::make_iterator_property_map(distance_.begin(), get(boost::vertex_index, csr_)))
                    .weight_map(get(&EdgeCost::cost, csr_))
                    .visitor(StopAt(static_cast<Vertex>(target))));
        } catch (const Reached&) {
        }
        return distance_[target];
    }

    // Bidirectional Dijkstra; infinity when the target cannot be reached.
    double Bidirectional(int source, int target) {
        for (int side = 0; side < 2; ++side) {
            // Undoes only what the previous query reached, so a short query on a large graph does
            // not pay for clearing all nodes.
            for (int n : touched_[side]) {
                best_[side][n] = kInf;
                done_[side][n] = 0;
            }
            touched_[side].clear();
        }
        using Item = std::pair<double, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<>> open[2];
        auto reach = [&](int side, int n, double c) {
            if (c >= best_[side][n]) return;
            // An infinite value means this side has not seen the node yet, so it is listed once.
            // The test has to come before the assignment below.
            if (best_[side][n] == kInf) touched_[side].push_back(n);
            best_[side][n] = c;
            open[side].push({c, n});
        };
        reach(0, source, 0.0);
        reach(1, target, 0.0);
        double meet = kInf;
        while (!open[0].empty() && !open[1].empty()) {
            // The two smallest open costs bound what any undiscovered connection can cost. With a
            // best meeting of 10 and tops of 4 and 6, nothing shorter can follow.
            if (open[0].top().first + open[1].top().first >= meet) break;
            const int side = open[0].top().first <= open[1].top().first ? 0 : 1;
            const auto [c, n] = open[side].top();
            open[side].pop();
            // A cheaper cost is pushed as a new entry and the old one stays in the heap. If a node
            // was pushed at 9 and then at 7, the 7 comes out first and the 9 is discarded here.
            if (done_[side][n] || c > best_[side][n]) continue;
            done_[side][n] = 1;
            const Adjacency& adj = side == 0 ? forward_ : backward_;
            for (uint32_t k = adj.first[n]; k < adj.first[n + 1]; ++k) {
                const int m = adj.target[k];
                const double next = c + adj.cost[k];
                reach(side, m, next);
                // Joins the two searches whenever an arc reaches a node the other side has seen,
                // settled or not. With c = 3, an arc of 2 and 4 on the other side, the candidate
                // is 5 + 4 = 9.
                if (best_[1 - side][m] != kInf && next + best_[1 - side][m] < meet) meet = next + best_[1 - side][m];
            }
        }
        return meet;
    }

    int NodeCount() const { return nodes_; }

private:
    static constexpr double kInf = std::numeric_limits<double>::infinity();
    struct EdgeCost {
        double cost = 0.0;
    };
    using Csr = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, EdgeCost>;
    using Vertex = boost::graph_traits<Csr>::vertex_descriptor;
    struct Reached {};
    class StopAt : public boost::default_dijkstra_visitor {
    public:
        explicit StopAt(Vertex target) : target_(target) {}
        // Boost calls this once a vertex's outgoing edges have been examined, by which time its
        // distance is final.
        void finish_vertex(Vertex v, const Csr&) const {
            if (v == target_) throw Reached{};
        }

    private:
        Vertex target_;
    };
    // The arcs of node n occupy positions first[n] up to but excluding first[n + 1] in target and
    // cost, which run in parallel.
    struct Adjacency {
        std::vector<uint32_t> first;
        std::vector<int> target;
        std::vector<double> cost;
    };

    void Build(const std::vector<Arc>& arcs, bool reverse, Adjacency& out) const {
        out.first.assign(static_cast<size_t>(nodes_) + 1, 0);
        // Counts go one slot higher so that the running sum yields start positions. For arcs 0-1,
        // 0-2 and 2-1 on three nodes, the forward counts 0, 2, 0, 1 become 0, 2, 2, 3, and node 1
        // has an empty range.
        for (const Arc& a : arcs) ++out.first[(reverse ? a.to : a.from) + 1];
        for (int n = 0; n < nodes_; ++n) out.first[n + 1] += out.first[n];
        out.target.resize(arcs.size());
        out.cost.resize(arcs.size());
        // A separate copy serves as the write cursors, because first must keep the starts. The
        // final entry is an end mark and needs no cursor.
        std::vector<uint32_t> fill(out.first.begin(), out.first.end() - 1);
        for (const Arc& a : arcs) {
            const uint32_t at = fill[reverse ? a.to : a.from]++;
            out.target[at] = reverse ? a.from : a.to;
            out.cost[at] = a.cost;
        }
    }

    int nodes_;
    Csr csr_;
    std::vector<double> distance_;
    std::vector<Vertex> predecessor_;
    Adjacency forward_;
    Adjacency backward_;
    // In these pairs, index 0 belongs to the search from the source and index 1 to the one from
    // the target.
    std::vector<double> best_[2];
    std::vector<char> done_[2];
    std::vector<int> touched_[2];
};

}  // namespace routepeers
