/*
 * Builds a road network in memory as edge lists, converts it into a plan for the planned-network
 * writer, and after writing hands back level-0 arcs beside the files. Level0Builder lays out
 * crossings in metres and renumbers them once. BuildUpper then derives each further level from the
 * finished one below, and the base indices lead from a node of such a level back to its level-0
 * position. The random choices come from one generator in one sequence, so an added or removed
 * draw changes everything after it for the same seed. Planning touches no files, so DamagedPlan
 * can alter a finished plan before WriteGeneratedNetwork stores it.
 */
#include "tests/support/RoadNetworkGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>
#include <unordered_map>

#include "tests/support/writers/RoutingFilesWriter.h"
#include "tests/support/TempDeviceRoot.h"

namespace testsupport {

namespace {

constexpr double kMetresPerDegree = 111320.0;
constexpr double kOriginLon = 8.0;
constexpr double kOriginLat = 50.0;
constexpr double kTileMetres = 2000.0;
constexpr double kRingRadius = 30.0;
constexpr double kCarriagewayOffset = 20.0;
constexpr double kTownSpacing = 120.0;
// A smaller number is a more important road. The class limit in BuildUpper and the std::min for
// roundabouts both depend on that order.
constexpr int kMotorway = 1;
constexpr int kMainRoad = 3;
constexpr int kSecondary = 5;
constexpr int kLocal = 6;
constexpr int kResidential = 7;

// A small deterministic generator (the same numbers on every library).
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(0x9E3779B97F4A7C15ull ^ seed) {}
    // Advances the state by a fixed step, mixes a copy of it and returns the upper 32 bits. The
    // state itself is never replaced by the mixed value.
    uint32_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
    }
    // With n of zero or less the result is 0 and no number is drawn, so the sequence does not
    // advance.
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n)); }
    // Dividing by 2^32 keeps the result at 0 or above and strictly below 1, so Chance(0) never
    // succeeds and Chance(1) always does.
    double Unit() { return Next() / 4294967296.0; }
    bool Chance(double p) { return Unit() < p; }

private:
    uint64_t state_;
};

// An edge is stored once, and a and b index the nodes of its own level. Direction and segment
// order are both relative to a, so code that arrives from b has to turn them round.
struct NetEdge {
    int a = 0;
    int b = 0;
    int roadClass = kLocal;
    int direction = 2;  // from a
    int lengthMetres = 5;
    std::vector<int32_t> segments;  // level-0 ids in the a-to-b order
    // The ids of the halves at a and at b. They are equal for a plain segment and differ for a
    // merged link, and PlanRoadNetwork tells the two kinds apart by that alone.
    uint32_t idA = 0;
    uint32_t idB = 0;
};

// Answers for leaving node from along the edge, and from must be one of its ends. With direction
// 3, CanGo(e, e.a) is false and CanGo(e, e.b) is true.
bool CanGo(const NetEdge& e, int from) {
    return from == e.a ? (e.direction == 1 || e.direction == 2) : (e.direction == 3 || e.direction == 2);
}
int Other(const NetEdge& e, int n) { return e.a == n ? e.b : e.a; }

struct Level {
    std::vector<int> base;  // level-0 node of each node
    std::vector<NetEdge> edges;
};

class Level0Builder {
public:
    explicit Level0Builder(const RoadNetworkOptions& o) : o_(o), rng_(o.seed) {}

    Level Build(std::vector<double>& xs, std::vector<double>& ys);

private:
    // Crossings stay a few metres apart, so that a position names one crossing.
    int Node(double x, double y) {
        while (Crowded(x, y)) x += kMinimumSeparation;
        // The index is the order of creation and is valid only while building; Build replaces it
        // with the tile order. Callers hold indices, not references, because x_ and y_ grow with
        // every crossing.
        const int index = static_cast<int>(x_.size());
        x_.push_back(x);
        y_.push_back(y);
        cells_[CellOf(x, y)].push_back(index);
        return index;
    }
    // Floor rather than truncation, because the islands and some spurs have negative coordinates.
    // Two cells that shared a key would only cost extra distance checks, as Crowded measures the
    // real distance.
    static int64_t CellOf(double x, double y) {
        return static_cast<int64_t>(std::floor(y / kCellSize)) * 4000000 + static_cast<int64_t>(std::floor(x / kCellSize));
    }
    // Anything nearer than 5 m lies at most one 10 m cell away, so the 3 x 3 block is enough.
    // kCellSize must not fall below kMinimumSeparation. A distance of exactly 5 m is allowed,
    // which lets Node step east by that amount.
    bool Crowded(double x, double y) const {
        for (double dy : {-kCellSize, 0.0, kCellSize}) {
            for (double dx : {-kCellSize, 0.0, kCellSize}) {
                const auto cell = cells_.find(CellOf(x + dx, y + dy));
                if (cell == cells_.end()) continue;
                for (int i : cell->second) {
                    if (std::hypot(x_[i] - x, y_[i] - y) < kMinimumSeparation) return true;
                }
            }
        }
        return false;
    }
    void Link(int a, int b, int roadClass, int direction) {
        const double d = std::hypot(x_[a] - x_[b], y_[a] - y_[b]);
        NetEdge e;
        e.a = a;
        e.b = b;
        e.roadClass = roadClass;
        e.direction = direction;
        // Lengths are rounded up to a multiple of 5 m with 5 as the least: 12 m gives ceil(2.4) *
        // 5 = 15, and 0 m gives 5.
        e.lengthMetres = std::max(5, static_cast<int>(std::ceil(d / 5.0)) * 5);
        edges_.push_back(e);
    }
    // A road through shape crossings, shifted sideways by offset metres.
    void Road(int a, int b, int roadClass, int direction, int shapes, double offset) {
        const double dx = x_[b] - x_[a], dy = y_[b] - y_[a];
        // The lower bound of 1 m avoids a division by zero when both ends coincide.
        const double len = std::max(std::hypot(dx, dy), 1.0);
        // The unit normal to the left of the direction from a to b, so swapping a and b moves the
        // same offset to the other side.
        const double nx = -dy / len, ny = dx / len;
        int from = a;
        for (int k = 1; k <= shapes; ++k) {
            // Spaces the shape crossings evenly: two of them sit at 1/3 and 2/3 of the way. With
            // none the road is a single straight link and offset has no effect.
            const double t = static_cast<double>(k) / (shapes + 1);
            const double wobble = (rng_.Unit() - 0.5) * 0.1 * len;
            const int mid = Node(x_[a] + t * dx + nx * (offset + wobble), y_[a] + t * dy + ny * (offset + wobble));
            Link(from, mid, roadClass, direction);
            from = mid;
        }
        Link(from, b, roadClass, direction);
    }
    int LineClass(int line, int along) const;
    void RuralGrid();
    void Town(int r, int c);
    void Island(int index);

    // Held by reference, so the options must outlive the builder.
    const RoadNetworkOptions& o_;
    Rng rng_;
    static constexpr double kMinimumSeparation = 5.0;
    static constexpr double kCellSize = 10.0;
    std::vector<double> x_, y_;
    std::unordered_map<int64_t, std::vector<int>> cells_;
    std::vector<NetEdge> edges_;
    // Per grid point, the node a road leaves by towards east, north, west, south.
    std::vector<std::array<int, 4>> ports_;
};

int Level0Builder::LineClass(int line, int along) const {
    if (line % 8 == 4) return !o_.fragmented || (along / 2) % 3 == 0 ? kMotorway : kLocal;
    if (line % 4 == 2) return !o_.fragmented || (along / 3) % 2 == 0 ? kMainRoad : kLocal;
    if (line % 8 == 0) return kSecondary;
    return kLocal;
}

// Places the crossings of all grid points first and links them in a second pass, because a road
// needs the ports of its east or north neighbour.
void Level0Builder::RuralGrid() {
    const int n = o_.cells + 1;
    const double s = o_.cellMetres;
    // Sized once here, so the port reference below stays valid while Node adds crossings.
    ports_.assign(static_cast<size_t>(n) * n, {});
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const double x = c * s + (rng_.Unit() - 0.5) * 0.3 * s;
            const double y = r * s + (rng_.Unit() - 0.5) * 0.3 * s;
            auto& port = ports_[r * n + c];
            // Grid points on motorway lines never become roundabouts, and no chance is drawn for
            // them.
            const bool fast = r % 8 == 4 || c % 8 == 4;
            if (!fast && rng_.Chance(0.06)) {
                static constexpr double kDx[4] = {1, 0, -1, 0}, kDy[4] = {0, 1, 0, -1};
                for (int k = 0; k < 4; ++k) port[k] = Node(x + kDx[k] * kRingRadius, y + kDy[k] * kRingRadius);
                // The ring takes the more important class of its two lines. With a lesser class,
                // an upper level would drop the ring and cut the road that runs through it.
                const int ringClass = std::min(LineClass(r, c), LineClass(c, r));
                // One-way links from east to north to west to south and back to east, so the ring
                // runs counterclockwise.
                for (int k = 0; k < 4; ++k) Link(port[k], port[(k + 1) % 4], ringClass, 1);
            } else {
                // At a plain crossing all four ports are the same node, so the road code needs no
                // special case for roundabouts.
                port.fill(Node(x, y));
            }
        }
    }
    const int river = o_.cells / 2;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const auto& here = ports_[r * n + c];
            if (c + 1 < n) {
                const int cls = LineClass(r, c);
                // With 20 cells the river lies between columns 10 and 11, and rows 1, 4, 12 and 20
                // may cross it.
                const bool bridge = r == 1 || r % 8 == 4;
                // A river gap is decided before the chance is drawn. Row 1 is a local line, so its
                // bridge can still fall to the 8 percent drop.
                const bool dropped = (c == river && !bridge) || (cls == kLocal && rng_.Chance(0.08));
                if (!dropped) Road(here[0], ports_[r * n + c + 1][2], cls, 2, cls == kLocal ? rng_.Below(3) : 1 + rng_.Below(3), 0.0);
            }
            if (r + 1 < n) {
                const int cls = LineClass(c, r);
                const auto& up = ports_[(r + 1) * n + c];
                // Of the main road columns, 2, 10 and 18 are split into carriageways, while 6 and
                // 14 stay two-way.
                const bool dual = cls == kMotorway || (cls == kMainRoad && c % 8 == 2);
                if (dual) {
                    // The second call runs the other way, so the same offset lands on the opposite
                    // side. At least one shape crossing is needed, since the offset acts only on
                    // those; without one, both carriageways would be the same straight line.
                    Road(here[1], up[3], cls, 1, 1 + rng_.Below(2), kCarriagewayOffset);
                    Road(up[3], here[1], cls, 1, 1 + rng_.Below(2), kCarriagewayOffset);
                } else if (cls != kLocal || !rng_.Chance(0.08)) {
                    Road(here[1], up[3], cls, 2, cls == kLocal ? rng_.Below(3) : 1 + rng_.Below(3), 0.0);
                }
            }
            if (rng_.Chance(0.1)) {  // a dead-end spur
                const int from = here[rng_.Below(4)];
                const int end = Node(x_[from] + 150.0 + rng_.Below(200), y_[from] - 150.0 - rng_.Below(200));
                Road(from, end, kResidential, 2, rng_.Below(2), 0.0);
            }
        }
    }
}

// Lays a square of 3 to 5 crossings per side north-east of a grid point, drops about a tenth of
// its streets and ties it to the network at two opposite corners. It reads ports_, so RuralGrid
// has to run first.
void Level0Builder::Town(int r, int c) {
    const int n = o_.cells + 1;
    const int side = 3 + rng_.Below(3);
    const bool oneWay = rng_.Chance(0.5);
    const int corner = ports_[r * n + c][1];
    const double x0 = x_[corner] + 0.3 * o_.cellMetres, y0 = y_[corner] + 0.2 * o_.cellMetres;
    std::vector<int> grid(static_cast<size_t>(side) * side);
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) grid[i * side + j] = Node(x0 + j * kTownSpacing, y0 + i * kTownSpacing);
    }
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            // Rows of a one-way town alternate east and west: one-way pairs.
            if (j + 1 < side && !rng_.Chance(0.1)) {
                // In a one-way town even rows run east (1) and odd rows west (3), as seen from the
                // western crossing. The streets between rows stay two-way.
                Link(grid[i * side + j], grid[i * side + j + 1], kResidential, oneWay ? (i % 2 ? 3 : 1) : 2);
            }
            if (i + 1 < side && !rng_.Chance(0.1)) Link(grid[i * side + j], grid[(i + 1) * side + j], kResidential, 2);
        }
    }
    Road(corner, grid[0], kLocal, 2, 1, 0.0);
    // The far corner joins the diagonal neighbour's south port. Towns in the last row or column
    // have no such neighbour and keep one access road.
    if (r + 1 < n && c + 1 < n) Road(grid.back(), ports_[(r + 1) * n + c + 1][3], kLocal, 2, 1, 0.0);
}

// Places a 3 x 3 block of streets at least 2700 m south of the grid's origin line and never links
// it to the grid. It draws no random numbers, so the island count does not change the rest of the
// network.
void Level0Builder::Island(int index) {
    const double x0 = 0.3 * o_.cellMetres * (index + 1), y0 = -3000.0 - 1500.0 * index;
    int nodes[9];
    for (int k = 0; k < 9; ++k) nodes[k] = Node(x0 + (k % 3) * 150.0, y0 + (k / 3) * 150.0);
    for (int k = 0; k < 9; ++k) {
        if (k % 3 < 2) Link(nodes[k], nodes[k + 1], kResidential, 2);
        if (k < 6) Link(nodes[k], nodes[k + 3], kResidential, 2);
    }
    if (index == 0) {  // a fast road of its own: a separate piece of the upper levels
        // Four motorway links of about 700 m lead east from the north-east crossing. On level 1
        // they merge into one link of about 2800 m.
        int from = nodes[8];
        for (int k = 1; k <= 4; ++k) {
            const int next = Node(x0 + 300.0 + 700.0 * k, y0 + 300.0);
            Link(from, next, kMotorway, 2);
            from = next;
        }
    }
}

Level Level0Builder::Build(std::vector<double>& xs, std::vector<double>& ys) {
    RuralGrid();
    const int n = o_.cells + 1;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            // The column left of the river gets no town, because a town's second road goes to
            // column c + 1 and would be a further bridge.
            if (c != o_.cells / 2 && rng_.Chance(0.12)) Town(r, c);
        }
    }
    for (int k = 0; k < o_.islands; ++k) Island(k);

    // Tile by tile, as a compiler stores nearby crossings together; a crossing whose links
    // were all dropped is no crossing.
    std::vector<char> linked(x_.size(), 0);
    for (const NetEdge& e : edges_) linked[e.a] = linked[e.b] = 1;
    std::vector<int> order;
    for (size_t i = 0; i < x_.size(); ++i) {
        if (linked[i]) order.push_back(static_cast<int>(i));
    }
    const size_t count = order.size();
    auto tile = [&](int i) {
        // Floor keeps the tiles south and west of the origin apart from those next to them. The
        // point (2500, 4100) has ty = 2 and tx = 1, which gives the key 200001.
        const auto ty = static_cast<int64_t>(std::floor(y_[i] / kTileMetres));
        const auto tx = static_cast<int64_t>(std::floor(x_[i] / kTileMetres));
        return ty * 100000 + tx;
    };
    // A stable sort keeps the order of creation within a tile, so the numbering does not depend on
    // the sort implementation.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return tile(a) < tile(b); });
    // Dropped crossings keep -1. No edge can pick that up, because both ends of every edge were
    // marked as linked.
    std::vector<int> renumber(x_.size(), -1);
    for (size_t k = 0; k < count; ++k) renumber[order[k]] = static_cast<int>(k);
    xs.resize(count);
    ys.resize(count);
    for (size_t k = 0; k < count; ++k) {
        xs[k] = x_[order[k]];
        ys[k] = y_[order[k]];
    }
    Level level;
    level.base.resize(count);
    std::iota(level.base.begin(), level.base.end(), 0);
    // Segment ids count from 1 in edge order. They must stay below kMergedIdStride, where the
    // merged ids begin.
    int32_t id = 1;
    for (NetEdge e : edges_) {
        e.a = renumber[e.a];
        e.b = renumber[e.b];
        e.segments = {id};
        e.idA = e.idB = static_cast<uint32_t>(id);
        ++id;
        level.edges.push_back(std::move(e));
    }
    return level;
}

// A run of lower-level edges between two junctions, which becomes one edge of the next level.
// Segments are in order from from to to, and interior holds the lower-level nodes that disappear.
struct Chain {
    int from = 0;
    int to = 0;
    int roadClass = 0;
    bool forward = true;
    bool backward = true;
    int length = 0;
    std::vector<int32_t> segments;
    std::vector<int> interior;
};

// The next level: the roads of classes up to limit, degree-2 chains merged.
Level BuildUpper(const Level& lower, int limit, uint32_t idBase) {
    const size_t nodes = lower.base.size();
    // The kept edges at each node. An edge appears in the lists of both its ends, so the list size
    // is the node's degree on the new level.
    std::vector<std::vector<int>> inc(nodes);
    for (size_t e = 0; e < lower.edges.size(); ++e) {
        const NetEdge& edge = lower.edges[e];
        if (edge.roadClass > limit || edge.direction == 0) continue;
        inc[edge.a].push_back(static_cast<int>(e));
        inc[edge.b].push_back(static_cast<int>(e));
    }
    std::vector<char> junction(nodes, 0);
    for (size_t n = 0; n < nodes; ++n) {
        const auto& list = inc[n];
        // A node without kept edges is no junction and drops out of the new level.
        if (list.empty()) continue;
        if (list.size() != 2) {
            junction[n] = 1;
            continue;
        }
        const NetEdge& e1 = lower.edges[list[0]];
        const NetEdge& e2 = lower.edges[list[1]];
        const int n1 = Other(e1, static_cast<int>(n)), n2 = Other(e2, static_cast<int>(n));
        // Compares driving through the node in each direction. If both edges are one-way towards
        // it, the first can be driven in but the second cannot be driven out, so the node must
        // remain as a junction.
        const bool same = CanGo(e1, n1) == CanGo(e2, static_cast<int>(n)) && CanGo(e1, static_cast<int>(n)) == CanGo(e2, n2);
        junction[n] = e1.roadClass != e2.roadClass || !same;
    }
    std::vector<Chain> chains;
    // Each repeated round turns at least one more node into a junction, so the loop ends. The
    // chains are rebuilt from scratch each time because a new junction cuts existing ones.
    for (;;) {
        chains.clear();
        std::vector<char> used(lower.edges.size(), 0);
        // Follows edges from a junction until the next junction. Every node passed on the way has
        // exactly two kept edges, so there is always one way on.
        auto walk = [&](int start, int first) {
            Chain ch;
            ch.from = start;
            ch.roadClass = lower.edges[first].roadClass;
            int cur = start, e = first;
            for (;;) {
                const NetEdge& edge = lower.edges[e];
                const int next = Other(edge, cur);
                if (cur == edge.a) {
                    ch.segments.insert(ch.segments.end(), edge.segments.begin(), edge.segments.end());
                } else {
                    // An edge driven from b to a adds its segments backwards: {4, 5} is appended
                    // as 5, 4.
                    ch.segments.insert(ch.segments.end(), edge.segments.rbegin(), edge.segments.rend());
                }
                ch.length += edge.lengthMetres;
                ch.forward = ch.forward && CanGo(edge, cur);
                ch.backward = ch.backward && CanGo(edge, next);
                used[e] = 1;
                if (junction[next]) {
                    ch.to = next;
                    return ch;
                }
                ch.interior.push_back(next);
                e = inc[next][0] == e ? inc[next][1] : inc[next][0];
                cur = next;
            }
        };
        for (size_t n = 0; n < nodes; ++n) {
            if (!junction[n]) continue;
            for (int e : inc[n]) {
                // The walk marks its edges as used, so a chain is not collected a second time from
                // its far end.
                if (!used[e]) chains.push_back(walk(static_cast<int>(n), e));
            }
        }
        bool again = false;
        for (size_t e = 0; e < lower.edges.size() && !again; ++e) {
            const NetEdge& edge = lower.edges[e];
            if (!used[e] && edge.roadClass <= limit && edge.direction != 0) {
                // No walk reaches a ring without junctions. One node is enough: the next round
                // walks the ring as a loop, and the check below then splits it.
                junction[edge.a] = 1;  // a ring of degree-2 crossings
                again = true;
            }
        }
        for (const Chain& ch : chains) {
            if (ch.from == ch.to) {  // a loop back to its own crossing: split it
                // A loop has at least one interior node, since no edge joins a node to itself.
                // With 5 interior nodes the one at index 2 becomes the junction, and the next
                // round finds two chains.
                junction[ch.interior[ch.interior.size() / 2]] = 1;
                again = true;
            }
        }
        if (!again) break;
    }
    Level upper;
    std::vector<int> index(nodes, -1);
    for (size_t n = 0; n < nodes; ++n) {
        if (junction[n]) {
            // Nodes keep the order of the lower level, so the tile order carries over to every
            // level.
            index[n] = static_cast<int>(upper.base.size());
            upper.base.push_back(lower.base[n]);
        }
    }
    uint32_t next = idBase;
    for (Chain& ch : chains) {
        NetEdge e;
        e.a = index[ch.from];
        e.b = index[ch.to];
        e.roadClass = ch.roadClass;
        // Seen from the chain's start, whichever way its edges were stored. All edges of a chain
        // allow the same directions and none is closed, so if forward is false, backward must be
        // true.
        e.direction = ch.forward && ch.backward ? 2 : ch.forward ? 1 : 3;
        e.lengthMetres = ch.length;
        // A lone segment keeps its id on both halves. The test counts segments, not edges, so a
        // merged link that passes unchanged to the next level still gets a new pair there.
        if (ch.segments.size() == 1) {
            e.idA = e.idB = static_cast<uint32_t>(ch.segments[0]);
        } else {
            e.idA = next;
            // idBase must be even for the first half to be even: from 10000000 the pairs are
            // 10000000 and 10000001, then 10000002 and 10000003.
            e.idB = next + 1;
            next += 2;
        }
        e.segments = std::move(ch.segments);
        upper.edges.push_back(std::move(e));
    }
    return upper;
}

// One limit for each level above level 0, so a single level has none. Each limit is stricter than
// the one before, as BuildUpper can only choose from roads the level below has kept.
std::vector<int> ClassLimits(const RoadNetworkOptions& o) {
    switch (o.levels) {
        case 1: return {};
        case 2: return {kSecondary};
        case 3: return {kSecondary, kMainRoad};
        case 4: return {kSecondary, kMainRoad, kMotorway};
        default: throw std::invalid_argument("1 to 4 levels");
    }
}

}  // namespace

int GeneratedNetwork::LinkCount() const {
    // Every link has an arc at both of its ends, hence the division by two.
    size_t halves = 0;
    for (const auto& a : arcs) halves += a.size();
    return static_cast<int>(halves / 2);
}

GeneratedPlan PlanRoadNetwork(const RoadNetworkOptions& options) {
    std::vector<double> xs, ys;
    std::vector<Level> levels;
    levels.push_back(Level0Builder(options).Build(xs, ys));
    const std::vector<int> limits = ClassLimits(options);
    for (size_t k = 0; k < limits.size(); ++k) {
        levels.push_back(BuildUpper(levels.back(), limits[k], kMergedIdStride * static_cast<uint32_t>(k + 1)));
    }
    // One scale for the whole map, taken at 50 degrees: about 71555 m per degree of longitude.
    const double metresPerLon = kMetresPerDegree * std::cos(kOriginLat * std::numbers::pi / 180.0);
    GeneratedPlan plan;
    for (size_t k = 0; k < levels.size(); ++k) {
        const Level& level = levels[k];
        PlanLevel out;
        out.pageIndex = true;
        // Matches the first merged id of the level, for example 20000000 on level 2. Level 0 has
        // no merged links.
        out.optimizationStart = k == 0 ? -1 : static_cast<int32_t>(kMergedIdStride * k);
        for (int b : level.base) {
            out.nodes.push_back(GeoPoint{static_cast<float>(kOriginLon + xs[b] / metresPerLon),
                                         static_cast<float>(kOriginLat + ys[b] / kMetresPerDegree)});
        }
        for (const NetEdge& e : level.edges) {
            PlanLink link;
            link.a = e.a;
            link.b = e.b;
            link.direction = e.direction;
            link.roadClass = e.roadClass;
            link.id = e.idA;
            link.reverseId = e.idB;
            link.lengthMetres = e.lengthMetres;
            out.links.push_back(link);
            // Only merged links need records. Both ids get a segment list in their own driving
            // order, while the two record lists name just the even id.
            if (e.idA != e.idB) {
                plan.segments[static_cast<int32_t>(e.idA)] = e.segments;
                plan.segments[static_cast<int32_t>(e.idB)] = std::vector<int32_t>(e.segments.rbegin(), e.segments.rend());
                for (int32_t s : e.segments) {
                    plan.o2s.push_back({static_cast<int32_t>(e.idA), s});
                    plan.s2o.push_back({s, static_cast<int32_t>(e.idA)});
                }
            }
        }
        if (k + 1 < levels.size()) {
            std::map<int, int> above;
            // Nodes of two levels are matched by the level-0 node they stand for; their own
            // numbers differ from level to level.
            for (size_t i = 0; i < levels[k + 1].base.size(); ++i) above[levels[k + 1].base[i]] = static_cast<int>(i);
            for (size_t i = 0; i < level.base.size(); ++i) {
                if (const auto u = above.find(level.base[i]); u != above.end()) out.upper[static_cast<int>(i)] = u->second;
            }
        }
        plan.levels.push_back(std::move(out));
    }
    // The o2s records already come in rising id order, but these need sorting by segment.
    // Stability keeps the lower level first: a segment in links 10000000 and 20000000 lists
    // 10000000 before 20000000.
    std::stable_sort(plan.s2o.begin(), plan.s2o.end(), [](const auto& a, const auto& b) { return a[0] < b[0]; });
    return plan;
}

GeneratedNetwork WriteGeneratedNetwork(const TempDeviceRoot& root, const std::wstring& folder,
                                       const GeneratedPlan& plan) {
    static const std::vector<uint16_t> kPairTypes = {5, 5};
    std::string keys;
    // A plan without merged links, such as one with a single level, gets neither the record files
    // nor their keys.
    if (!plan.o2s.empty()) {
        auto records = [](const std::vector<std::vector<int32_t>>& pairs) {
            std::vector<std::vector<LinkRecordField>> out;
            out.reserve(pairs.size());
            for (const auto& p : pairs) out.push_back({I(p[0]), I(p[1])});
            return out;
        };
        root.WriteFile(folder + L"\\o2s.fsr", LinkRecordFile(kPairTypes, records(plan.o2s)));
        root.WriteFile(folder + L"\\s2o.fsr", LinkRecordFile(kPairTypes, records(plan.s2o)));
        keys = "O2SFsr=o2s.fsr\r\nS2OFsr=s2o.fsr\r\n";
    }
    GeneratedNetwork net;
    net.files = WritePlannedNetwork(root, folder, plan.levels, keys);
    net.levels = static_cast<int>(plan.levels.size());
    net.segments = plan.segments;
    for (const PlanLevel& level : plan.levels) net.levelNodes.push_back(static_cast<int>(level.nodes.size()));
    const PlanLevel& zero = plan.levels.front();
    net.positions = zero.nodes;
    net.arcs.resize(zero.nodes.size());
    // Turns a direction round for the other end: 1 becomes 3 and 3 becomes 1, while closed and
    // both ways stay as they are.
    static constexpr int kOpposite[4] = {0, 3, 2, 1};
    for (const PlanLink& l : zero.links) {
        net.arcs[l.a].push_back({l.b, l.lengthMetres, l.roadClass, l.direction, static_cast<int32_t>(l.id)});
        net.arcs[l.b].push_back({l.a, l.lengthMetres, l.roadClass, kOpposite[l.direction & 3], static_cast<int32_t>(l.id)});
    }
    return net;
}

GeneratedPlan DamagedPlan(NetworkDamage damage) {
    RoadNetworkOptions options;
    options.seed = 7;
    options.levels = 3;
    options.cells = 12;
    GeneratedPlan plan = PlanRoadNetwork(options);
    switch (damage) {
        case NetworkDamage::kMissingUpperNode: {
            // Past the level's last page, or two bytes into a record.
            PlanLevel& zero = plan.levels[0];
            int k = 0;
            for (const auto& [node, up] : zero.upper) {
                // The nodes alternate between a high page number and an offset on page 0. The
                // offset is 2 plus a multiple of 4 from 0 to 60: up = 20 gives 80 % 64 = 16, so
                // 18.
                zero.upperAddress[node] = k++ % 2 ? GraphAddress{0x7000, 8} : GraphAddress{0, static_cast<uint16_t>(2 + 4 * up % 64)};
            }
            break;
        }
        case NetworkDamage::kBrokenMergedChain: {
            std::vector<std::vector<int32_t>> kept;
            for (size_t i = 0; i < plan.o2s.size(); ++i) {
                // A record is dropped when both neighbours belong to the same merged link, so five
                // records shrink to the first and last, and two stay as they are. The neighbours
                // are read from the unchanged list, which is why the result is collected
                // separately. The s2o records and the segment map remain complete.
                const bool middle = i > 0 && i + 1 < plan.o2s.size() && plan.o2s[i - 1][0] == plan.o2s[i][0] &&
                                    plan.o2s[i + 1][0] == plan.o2s[i][0];
                if (!middle) kept.push_back(plan.o2s[i]);
            }
            plan.o2s = std::move(kept);
            break;
        }
        case NetworkDamage::kMergedLinkCycle: {
            // Each merged link's records name the next merged link, the last the first.
            std::vector<int32_t> merged;
            for (const auto& r : plan.o2s) {
                // Comparing with the last id is enough to skip repeats, because the records of one
                // merged link are consecutive.
                if (merged.empty() || merged.back() != r[0]) merged.push_back(r[0]);
            }
            plan.o2s.clear();
            // Links A, B and C give the records (A, B), (B, C) and (C, A), so following them never
            // arrives at a level-0 segment.
            for (size_t i = 0; i < merged.size(); ++i) plan.o2s.push_back({merged[i], merged[(i + 1) % merged.size()]});
            break;
        }
        case NetworkDamage::kEmptyLevel: {
            PlanLevel& top = plan.levels.back();
            top.nodes.clear();
            top.links.clear();
            // The level below must stop naming nodes of the emptied level. The record lists are
            // left as planned and still hold the removed links' ids.
            plan.levels[plan.levels.size() - 2].upper.clear();
            break;
        }
    }
    return plan;
}

GeneratedNetwork WriteRoadNetwork(const TempDeviceRoot& root, const std::wstring& folder,
                                  const RoadNetworkOptions& options) {
    return WriteGeneratedNetwork(root, folder, PlanRoadNetwork(options));
}

}  // namespace testsupport
