/*
 * Divides the map into a grid of region-sized zones and produces two files from it: a table of
 * zone-to-zone costs with the pages of each zone, and a text of zone rectangles and permitted
 * zones per pair. AddZoneFiles drives the work: the grid is sized from the level 0 nodes, then the
 * nodes of the kZoneLevel graph are assigned to zones. A shortest-path search from each zone
 * supplies the costs and the zones crossed. Zone numbers run west to east, then row by row
 * northwards, and index every table here.
 */
#include "tools/mapc/ZoneStage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <queue>

#include "tests/support/writers/ZoneFilesWriter.h"

namespace mapc {

namespace {

constexpr double kMicro = 1e6;
// A network whose last region reaches this little into a further cell has no further region.
constexpr double kCellSlack = 0.01;
// Marks a zone pair without a path. Real costs are capped one below it, so the two cannot be
// confused.
constexpr uint32_t kUnreached = 0xFFFFFFFFu;

// Takes an extent measured in cells: 2.005 gives 2 and 2.02 gives 3. An extent of 0 still gives
// one cell.
int Cells(double extent) { return std::max(1, static_cast<int>(std::ceil(extent - kCellSlack))); }

// Shortest distances over a level's links (their directions and access kept) from every node
// of one zone, with the node each one was reached from.
struct ZoneSearch {
    std::vector<double> distance;
    std::vector<int> previous;
};

// Dijkstra's search started from all nodes of the zone at once, so each distance is to the closest
// of them. Nodes not reached keep an infinite distance, and both they and the starting nodes keep
// previous at -1. A zone without nodes reaches nothing, not even itself.
ZoneSearch SearchFromZone(const RoadGraph& g, const std::vector<int>& zoneOfNode, int zone) {
    const size_t count = g.nodes.size();
    ZoneSearch s{std::vector<double>(count, std::numeric_limits<double>::infinity()), std::vector<int>(count, -1)};
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    for (size_t n = 0; n < count; ++n)
        if (zoneOfNode[n] == zone) {
            s.distance[n] = 0;
            open.emplace(0.0, static_cast<int>(n));
        }
    while (!open.empty()) {
        const auto [d, n] = open.top();
        open.pop();
        // A node is queued again whenever its distance improves; this drops the outdated entries.
        if (d > s.distance[static_cast<size_t>(n)]) continue;
        for (const int k : g.linksAt[static_cast<size_t>(n)]) {
            const RoadLink& l = g.links[static_cast<size_t>(k)];
            const bool outward = l.from == n;
            if (!l.CarsMayLeave(n)) continue;
            const int next = outward ? l.to : l.from;
            const double nd = d + l.metres;
            if (nd < s.distance[static_cast<size_t>(next)]) {
                s.distance[static_cast<size_t>(next)] = nd;
                s.previous[static_cast<size_t>(next)] = n;
                open.emplace(nd, next);
            }
        }
    }
    return s;
}

// Per source zone and target zone: the cost of the nearest target node and the zones the path
// there crosses.
struct ZonePaths {
    std::vector<uint32_t> costs;     // N x N
    std::vector<uint8_t> crossed;    // N x N x N
};

// The pair from a to b sits at a * n + b, and its crossed flags start at n times that: with 3
// zones, the pair 1 to 2 is cost 5 and flags 15 to 17. A zone with nodes costs 0 to itself; one
// without nodes stays kUnreached in its whole row and column.
ZonePaths ShortestZonePaths(const RoadGraph& g, const std::vector<int>& zoneOfNode, int zones) {
    const size_t n = static_cast<size_t>(zones);
    ZonePaths out{std::vector<uint32_t>(n * n, kUnreached), std::vector<uint8_t>(n * n * n, 0)};
    for (int a = 0; a < zones; ++a) {
        const ZoneSearch s = SearchFromZone(g, zoneOfNode, a);
        std::vector<int> nearest(n, -1);
        for (size_t v = 0; v < g.nodes.size(); ++v) {
            const int z = zoneOfNode[v];
            if (std::isinf(s.distance[v])) continue;
            int& best = nearest[static_cast<size_t>(z)];
            if (best < 0 || s.distance[v] < s.distance[static_cast<size_t>(best)]) best = static_cast<int>(v);
        }
        for (size_t b = 0; b < n; ++b) {
            if (nearest[b] < 0) continue;
            const size_t cell = static_cast<size_t>(a) * n + b;
            const double metres = s.distance[static_cast<size_t>(nearest[b])];
            out.costs[cell] = static_cast<uint32_t>(std::min<double>(std::lround(metres), kUnreached - 1));
            // Follows the path back to its starting node, whose previous of -1 ends the loop, so
            // both a and b are flagged too.
            for (int v = nearest[b]; v >= 0; v = s.previous[static_cast<size_t>(v)])
                out.crossed[cell * n + static_cast<size_t>(zoneOfNode[static_cast<size_t>(v)])] = 1;
        }
    }
    return out;
}

// The zones a route between a and b may use: those of the level-2 paths both ways, and every
// zone of the rectangle of the two grown by one, so that the climb near either end and small
// detours stay allowed.
std::string SwitchItems(const ZoneGrid& grid, const ZonePaths& paths, int a, int b) {
    const size_t n = static_cast<size_t>(grid.Count());
    const int ax = a % grid.columns, ay = a / grid.columns, bx = b % grid.columns, by = b / grid.columns;
    const int x0 = std::max(0, std::min(ax, bx) - 1), x1 = std::min(grid.columns - 1, std::max(ax, bx) + 1);
    const int y0 = std::max(0, std::min(ay, by) - 1), y1 = std::min(grid.rows - 1, std::max(ay, by) + 1);
    std::string items;
    for (int z = 0; z < grid.Count(); ++z) {
        const int zx = z % grid.columns, zy = z / grid.columns;
        // On a grid of 4 columns and 3 rows, zones 0 and 2 give columns 0 to 3 and rows 0 to 1, so
        // zones 0 to 7 are near; a zone of the last row enters only if a path crosses it. Both end
        // zones are near, so the list is never empty.
        const bool near = zx >= x0 && zx <= x1 && zy >= y0 && zy <= y1;
        const size_t ab = (static_cast<size_t>(a) * n + static_cast<size_t>(b)) * n + static_cast<size_t>(z);
        const size_t ba = (static_cast<size_t>(b) * n + static_cast<size_t>(a)) * n + static_cast<size_t>(z);
        if (!near && !paths.crossed[ab] && !paths.crossed[ba]) continue;
        if (!items.empty()) items += ',';
        items += std::to_string(z);
    }
    return items;
}

testsupport::ZoneRectDef ZoneRect(const ZoneGrid& grid, int zone, const RoadGraph& g, const std::vector<int>& zoneOfNode) {
    const int x = zone % grid.columns, y = zone / grid.columns;
    // Edge zones reach half a cell beyond the grid: ZoneOf gives them what lies there.
    const double grow = 0.5;
    // In a grid of 3 columns, column 0 spans -0.5 to 1, column 1 spans 1 to 2 and column 2 spans 2
    // to 3.5, in cells from the origin.
    const double west = x == 0 ? -grow : x, east = x + 1 == grid.columns ? x + 1 + grow : x + 1;
    const double south = y == 0 ? -grow : y, north = y + 1 == grid.rows ? y + 1 + grow : y + 1;
    testsupport::ZoneRectDef r;
    r.inner[0] = static_cast<float>(grid.originLon + west * grid.cellLon);
    r.inner[1] = static_cast<float>(grid.originLat + south * grid.cellLat);
    r.inner[2] = static_cast<float>(grid.originLon + east * grid.cellLon);
    r.inner[3] = static_cast<float>(grid.originLat + north * grid.cellLat);
    // The outer rectangle also holds the zone's own nodes.
    std::copy(std::begin(r.inner), std::end(r.inner), std::begin(r.outer));
    // Nodes further out than the half cell are still clamped into an edge zone by ZoneOf; they
    // widen the outer rectangle and leave the inner one as it is.
    for (size_t v = 0; v < g.nodes.size(); ++v) {
        if (zoneOfNode[v] != zone) continue;
        const float lon = static_cast<float>(g.nodes[v].lon / kMicro), lat = static_cast<float>(g.nodes[v].lat / kMicro);
        r.outer[0] = std::min(r.outer[0], lon);
        r.outer[1] = std::min(r.outer[1], lat);
        r.outer[2] = std::max(r.outer[2], lon);
        r.outer[3] = std::max(r.outer[3], lat);
    }
    return r;
}

}  // namespace

int ZoneGrid::ZoneOf(MicroPoint p) const {
    const auto cell = [](double value, double origin, double size, int cells) {
        return std::clamp(static_cast<int>(std::floor((value - origin) / size)), 0, cells - 1);
    };
    return cell(p.lat / kMicro, originLat, cellLat, rows) * columns + cell(p.lon / kMicro, originLon, cellLon, columns);
}

// The sizes are checked first because they become divisors here and in ZoneOf. The grid grows only
// north and east from the origin, and without nodes it is a single cell, which is refused. After a
// false return the grid may be partly or wholly filled and must not be used.
bool ZoneGridOf(const MapDesc& desc, const std::vector<MicroPoint>& nodes, ZoneGrid& grid, std::string& error) {
    if (desc.regionWidth <= 0 || desc.regionHeight <= 0 || desc.metresPerDegreeLat <= 0 || desc.metresPerDegreeLon <= 0) {
        error = "the zone stage: zones need the generated region (origin, size and metres-per-degree of the description)";
        return false;
    }
    grid.originLat = desc.originLat;
    grid.originLon = desc.originLon;
    grid.cellLat = static_cast<double>(desc.regionHeight) / desc.metresPerDegreeLat;
    grid.cellLon = static_cast<double>(desc.regionWidth) / desc.metresPerDegreeLon;
    double north = 0, east = 0;
    for (const MicroPoint& p : nodes) {
        north = std::max(north, (p.lat / kMicro - grid.originLat) / grid.cellLat);
        east = std::max(east, (p.lon / kMicro - grid.originLon) / grid.cellLon);
    }
    grid.columns = Cells(east);
    grid.rows = Cells(north);
    if (grid.Count() < 2) {
        error = "the zone stage: the map is one region; zones need a network of several (regiongen --scale 2 or more)";
        return false;
    }
    if (grid.Count() > kMaxZoneCount) {
        error = "the zone stage: the map has " + std::to_string(grid.Count()) + " regions; zones take at most " +
                std::to_string(kMaxZoneCount);
        return false;
    }
    return true;
}

bool AddZoneFiles(const MapDesc& desc, const std::vector<RoadLevel>& levels, const std::vector<GraphAddress>& zoneLevelAddresses,
                  std::vector<std::pair<std::string, std::vector<uint8_t>>>& files, std::string& error) {
    if (levels.size() <= static_cast<size_t>(kZoneLevel)) {
        error = "the zone stage: zones need road level 2 (--levels 3 or 4 and trunk roads or motorways)";
        return false;
    }
    ZoneGrid grid;
    // Sized from level 0 and not from the zone level, so the grid covers the detailed network too.
    if (!ZoneGridOf(desc, levels[0].graph.nodes, grid, error)) return false;
    const RoadGraph& g = levels[kZoneLevel].graph;
    std::vector<int> zoneOfNode(g.nodes.size());
    for (size_t v = 0; v < g.nodes.size(); ++v) zoneOfNode[v] = grid.ZoneOf(g.nodes[v]);

    const ZonePaths paths = ShortestZonePaths(g, zoneOfNode, grid.Count());
    uint16_t lastPage = 0;
    for (const GraphAddress& a : zoneLevelAddresses) lastPage = std::max(lastPage, a.page);
    const auto zones = static_cast<uint32_t>(grid.Count());
    // Counts in groups of eight pages with the last page included: page 7 gives 1, page 8 gives 2.
    testsupport::ArsFileWriter ars(lastPage / 8u + 1u, zones);
    for (uint32_t a = 0; a < zones; ++a)
        for (uint32_t b = 0; b < zones; ++b) ars.Cost(a, b, paths.costs[a * zones + b]);
    // Relies on node v of the graph and address v describing the same node. A page whose nodes lie
    // in two zones is entered for both.
    for (size_t v = 0; v < g.nodes.size() && v < zoneLevelAddresses.size(); ++v)
        ars.Tile(static_cast<uint32_t>(zoneOfNode[v]), zoneLevelAddresses[v].page);

    std::vector<testsupport::ZoneRectDef> rects;
    std::vector<testsupport::SwitchLineDef> lines;
    for (int a = 0; a < grid.Count(); ++a) {
        rects.push_back(ZoneRect(grid, a, g, zoneOfNode));
        // Starts at a because SwitchItems already joins both directions, so 3 zones give 6 lines,
        // the pairs of a zone with itself included.
        for (int b = a; b < grid.Count(); ++b) lines.push_back(testsupport::SwitchLineDef{a, b, SwitchItems(grid, paths, a, b)});
    }
    const std::string text = testsupport::ZoneDefText(rects, lines);
    files.emplace_back(kZoneDefFile, std::vector<uint8_t>(text.begin(), text.end()));
    files.emplace_back(kZoneTilesFile, ars.Bytes());
    return true;
}

}  // namespace mapc
