/*
 * Writes small road networks for tests: graph, position and optional page index files for each
 * level, and a description file naming them. One entry point lays out a fixed grid of nine nodes
 * on hand-chosen pages; the other turns a caller's plan into records and, where an index is
 * wanted, lets a page tree choose their order. Both go from the top level down, because a node's
 * record holds the address of its counterpart above, known only once that level is laid out. The
 * description comes last, as it states each level's node count and last page.
 */
#include "tests/support/RoadNetworkFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numbers>
#include <numeric>
#include <optional>
#include <string>

#include "tests/support/writers/GraphWriter.h"
#include "tests/support/writers/PageTreeLayout.h"
#include "tests/support/TempDeviceRoot.h"

namespace testsupport {

namespace {

constexpr uint32_t kPageSize = 256;
constexpr int kRoadClass = 5;
// Degrees, with x as longitude and y as latitude. It encloses the fixed grid, which runs from
// 10.05 to 10.35 and from 50.05 to 50.17.
const GeoRect kRect{10.0f, 50.0f, 10.4f, 50.2f};

// Both directions may share one id, as on level 0, or have their own, as on levels 1 and 2.
struct Edge {
    int a, b;
    uint32_t idForward, idBackward;  // a to b, b to a
};

// The length in units of 5 metres, in 15 bits, so distances must stay below about 163 km or the
// value wraps. A degree counts as 111320 metres, and longitudes are shortened by the cosine of
// 50.1 degrees, the middle of kRect. The grid step from 10.05 to 10.25 is about 14281 metres and
// is stored as 2856.
uint16_t LengthField(GeoPoint a, GeoPoint b) {
    const double dx = (a.x - b.x) * 111320.0 * std::cos(50.1 * std::numbers::pi / 180.0);
    const double dy = (a.y - b.y) * 111320.0;
    return static_cast<uint16_t>(std::lround(std::sqrt(dx * dx + dy * dy) / 5.0) & 0x7FFF);
}

// One level: nodes (level-0 ids, in file order), edges between positions in that list.
RoadNetworkLevel WriteLevel(const TempDeviceRoot& root, const std::wstring& folder, int level,
                            const std::vector<int>& order, const std::vector<bool>& newPage,
                            const std::vector<GeoPoint>& grid, const std::vector<Edge>& edges,
                            const std::map<int, GraphAddress>& upper, bool withIndex, bool packed, int32_t optStart) {
    GraphWriter writer(kPageSize);
    // An edge is entered at both of its ends, so a link always has a partner at its target for the
    // search below to find.
    std::vector<std::vector<std::pair<int, uint32_t>>> adjacency(order.size());  // (target, id)
    for (const Edge& e : edges) {
        adjacency[e.a].push_back({e.b, e.idForward});
        adjacency[e.b].push_back({e.a, e.idBackward});
    }
    for (size_t i = 0; i < order.size(); ++i) {
        GraphNode node;
        node.position = grid[order[i]];
        node.newPage = newPage[i];
        for (const auto& [target, id] : adjacency[i]) {
            // The index, within the target's own links, of the link that leads back here. The last
            // match wins, so an edge list may join the same two nodes only once.
            int reverse = 0;
            for (size_t r = 0; r < adjacency[target].size(); ++r) {
                if (adjacency[target][r].first == static_cast<int>(i)) reverse = static_cast<int>(r);
            }
            GraphLink link;
            link.target = target;
            link.lengthField = LengthField(grid[order[i]], grid[order[target]]);
            // Direction 2 reads the same from either end (see kOpposite), so both links of an edge
            // can carry it.
            link.attributes = GraphLinkAttributes(2, kRoadClass, reverse);
            link.id = id;
            node.links.push_back(link);
        }
        // Nodes not in the map have no counterpart above and keep the default address.
        if (const auto it = upper.find(order[i]); it != upper.end()) node.upper = it->second;
        writer.Add(node);
    }
    wchar_t name[32];
    std::swprintf(name, 32, L"\\level%d", level);
    RoadNetworkLevel out;
    out.files.graphPath = folder + name + L".dat";
    out.files.indexPath = withIndex ? folder + name + L".idx" : L"";
    root.WriteFile(out.files.graphPath, packed ? writer.PackedGraph() : writer.Graph());
    root.WriteFile(folder + name + L".sep", writer.Positions());
    // These values fit the three runs of nodes that level 0 starts with newPage. Changing that
    // order or those flags means changing them too.
    if (withIndex) root.WriteFile(out.files.indexPath, PageIndexFile({0xFFFF, 0, 0xFFFF, 1, 2}));
    out.files.crossings = writer.NodeCount();
    out.files.lastPage = writer.LastPage();
    out.files.lastOffset = writer.LastOffset();
    out.files.rect = kRect;
    out.files.pageSize = static_cast<int>(kPageSize);
    out.files.separated = true;
    out.files.packed = packed;
    out.optimizationStart = optStart;
    // The three lists run in parallel in file order; the caller relies on this when it pairs
    // nodes[i] with order[i] for the level below.
    for (size_t i = 0; i < order.size(); ++i) {
        out.nodes.push_back(writer.AddressOf(static_cast<int>(i)));
        out.positions.push_back(grid[order[i]]);
        out.level0Node.push_back(order[i]);
    }
    return out;
}

// Takes its numbers from the finished levels, so all three must be written first. Files are named
// without their folder, and Index stays blank for a level that has none.
std::string Description(const RoadNetwork& net, bool packed) {
    std::string text = "[General]\r\nMaps=3\r\nFormat=0\r\nDeFrag=" + std::string(packed ? "1" : "0") +
                       "\r\n[Preferences]\r\nCacheMaxPercent=40\r\n";
    for (int n = 0; n < 3; ++n) {
        const RoadNetworkLevel& l = net.levels[n];
        char buffer[512];
        std::snprintf(buffer, sizeof buffer,
                      "[Map %d]\r\nName=level%d.dat\r\nIndex=%s\r\nPage Size=%d\r\nCrossings=%d\r\nSeparated=1\r\n"
                      "Last page=%u\r\nLast offset=%u\r\nx1=%.1f\r\ny1=%.1f\r\nx2=%.1f\r\ny2=%.1f\r\n"
                      "Optimization start=%d\r\n",
                      n, n, l.files.indexPath.empty() ? "" : ("level" + std::to_string(n) + ".idx").c_str(),
                      l.files.pageSize, l.files.crossings, l.files.lastPage, l.files.lastOffset,
                      static_cast<double>(kRect.x0), static_cast<double>(kRect.y0), static_cast<double>(kRect.x1),
                      static_cast<double>(kRect.y1), l.optimizationStart);
        text += buffer;
    }
    return text;
}

}  // namespace

// Grid nodes are numbered row by row from the south-west, so node r * 3 + c lies at lons[c] and
// lats[r], and 0, 2, 6 and 8 are the corners. Level 0 holds all nine, level 1 the corners, and
// level 2 just 0 and 8, joined by one edge.
RoadNetwork WriteThreeLevelNetwork(const TempDeviceRoot& root, const std::wstring& folder, bool packed) {
    const float lons[3] = {10.05f, 10.25f, 10.35f};
    const float lats[3] = {50.05f, 50.12f, 50.17f};
    std::vector<GeoPoint> grid;
    for (float lat : lats) {
        for (float lon : lons) grid.push_back(GeoPoint{lon, lat});
    }
    RoadNetwork net;
    net.folder = folder;

    // Level 2 first: the levels below name its addresses.
    const std::vector<int> order2{0, 8};
    net.levels[2] = WriteLevel(root, folder, 2, order2, {false, false}, grid, {{0, 1, 2000, 2001}}, {}, false,
                               packed, 2000);
    const std::vector<int> order1{0, 2, 6, 8};
    // Edges use positions in order1, so {1, 3} joins grid nodes 2 and 8. Together the four make
    // the outline of the grid.
    const std::vector<Edge> edges1{{0, 1, 1000, 1001}, {1, 3, 1002, 1003}, {2, 3, 1004, 1005}, {0, 2, 1006, 1007}};
    // Keyed by grid node, not by position: node 8 is second in order2 and so gets nodes[1].
    const std::map<int, GraphAddress> upper1{{0, net.levels[2].nodes[0]}, {8, net.levels[2].nodes[1]}};
    net.levels[1] = WriteLevel(root, folder, 1, order1, {false, false, false, false}, grid, edges1, upper1, false,
                               packed, 1000);

    // Level 0 in page order: west column, south-east pair, north-east four.
    const std::vector<int> order0{0, 3, 6, 1, 2, 4, 5, 7, 8};
    std::vector<int> position(9);
    // The inverse of order0: grid node 4 stands sixth in the file, so position[4] is 5.
    for (int i = 0; i < 9; ++i) position[order0[i]] = i;
    std::vector<Edge> edges0;
    uint32_t segment = 1;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const int k = r * 3 + c;
            // Linking only east and north makes each edge once. The comma keeps the increment
            // under the if, so the twelve segments are numbered 1 to 12 without gaps.
            if (c < 2) edges0.push_back({position[k], position[k + 1], segment, segment}), ++segment;
            if (r < 2) edges0.push_back({position[k], position[k + 3], segment, segment}), ++segment;
        }
    }
    std::map<int, GraphAddress> upper0;
    for (size_t i = 0; i < order1.size(); ++i) upper0[order1[i]] = net.levels[1].nodes[i];
    // Pages start at positions 0, 3 and 5, which are grid nodes 0, 1 and 4.
    net.levels[0] = WriteLevel(root, folder, 0, order0, {true, false, false, true, false, true, false, false, false},
                               grid, edges0, upper0, true, packed, -1);

    net.descriptionPath = folder + L"\\network.rd";
    root.WriteFile(net.descriptionPath, Description(net, packed));
    return net;
}

}  // namespace testsupport

namespace testsupport {

namespace {

// A rectangle value as the description file states it: one decimal.
std::string Decimal(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    return text;
}

// The records of a level's nodes in plan order (targets are plan nodes); links and lengths
// get (link id, target) and the stored length of each link. upper: the next level's
// addresses.
std::vector<GraphNode> PlanRecords(const PlanLevel& level, const std::vector<GraphAddress>* upper,
                                   std::vector<std::vector<std::pair<uint32_t, int>>>& links,
                                   std::vector<std::vector<int>>& lengths) {
    const size_t nodes = level.nodes.size();
    // A plan link as seen from one of its ends. reverse is the index of the other half in the
    // target's list, and atB marks the half that starts at the link's b.
    struct Half {
        int target;
        int direction;
        const PlanLink* link;
        int reverse;
        bool atB;
    };
    std::vector<std::vector<Half>> halves(nodes);
    for (const PlanLink& l : level.links) {
        // Seen from the other end, directions 1 and 3 change places while 0 and 2 stay.
        static constexpr int kOpposite[4] = {0, 3, 2, 1};
        // at() throws when a plan names a node that does not exist, which makes the unchecked
        // indexing below valid.
        halves.at(l.a).push_back({l.b, l.direction, &l, 0, false});
        halves.at(l.b).push_back({l.a, kOpposite[l.direction & 3], &l, 0, true});
        // Both halves must be in place first: each is then the last of its list, so size - 1 is
        // its index. Noting it now, with no search by target, keeps two links between the same
        // nodes apart.
        halves[l.a].back().reverse = static_cast<int>(halves[l.b].size() - 1);
        halves[l.b].back().reverse = static_cast<int>(halves[l.a].size() - 1);
    }
    links.assign(nodes, {});
    lengths.assign(nodes, {});
    std::vector<GraphNode> records(nodes);
    for (size_t i = 0; i < nodes; ++i) {
        GraphNode& node = records[i];
        node.position = level.nodes[i];
        node.newPage = std::find(level.newPages.begin(), level.newPages.end(), static_cast<int>(i)) !=
                       level.newPages.end();
        for (const Half& h : halves[i]) {
            const PlanLink& l = *h.link;
            // A negative length asks for the measured distance; zero is taken as a planned length.
            const double metres = l.lengthMetres >= 0 ? l.lengthMetres
                                                      : FixtureMetres(level.nodes[l.a], level.nodes[l.b]);
            GraphLink link;
            link.target = h.target;
            // Only the link from a to b gets the broken address. Target -1 keeps the later
            // renumbering away from it, while links still reports the planned node.
            if (l.brokenPage != GraphAddress::kNone && h.target == l.b) {
                link.target = -1;
                link.targetAddress = GraphAddress{l.brokenPage, l.brokenOffset};
            }
            link.lengthField = static_cast<uint16_t>(std::lround(metres / 5.0) & 0x7FFF);
            link.attributes = GraphLinkAttributes(h.direction, l.roadClass, h.reverse, l.pathRestriction);
            // All ones in reverseId means that both directions share id.
            link.id = h.atB && l.reverseId != 0xFFFFFFFFu ? l.reverseId : l.id;
            node.links.push_back(link);
            links[i].push_back({link.id, h.target});
            // Reports what a reader gets back after rounding: a planned 12 metres is stored as 2
            // and listed as 10.
            lengths[i].push_back((link.lengthField & 0x7FFF) * 5);
        }
        if (const auto t = level.turns.find(static_cast<int>(i)); t != level.turns.end()) {
            node.hasTurnTable = true;
            node.turns = t->second;
        }
        if (const auto m = level.manoeuvres.find(static_cast<int>(i)); m != level.manoeuvres.end()) {
            node.hasAttributeBlock = true;
            node.manoeuvres = m->second;
        }
        if (const auto u = level.upper.find(static_cast<int>(i)); u != level.upper.end()) {
            // upper is null for the top level, so the top plan must leave its upper map empty.
            node.upper = upper->at(u->second);
        }
        // Comes after the lookup above, so an explicit address replaces the looked-up one.
        if (const auto u = level.upperAddress.find(static_cast<int>(i)); u != level.upperAddress.end()) {
            node.upper = u->second;
        }
    }
    return records;
}

// Writes a level's graph, position and (when planned) page index files at path (without
// extension); returns the address of each plan node.
std::vector<GraphAddress> WriteLevelFiles(const TempDeviceRoot& root, const std::wstring& path,
                                          const PlanLevel& level, std::vector<GraphNode> records,
                                          const GeoRect& rect, GraphWriter& writer, GraphLevelFiles& files) {
    const size_t nodes = records.size();
    // The writer's node k is the plan's node order[k].
    std::vector<int> order(nodes);
    // Without a page index the file keeps the plan's order.
    std::iota(order.begin(), order.end(), 0);
    std::optional<PageTreeLayout> tree;
    if (level.pageIndex && nodes > 0) {
        std::vector<uint32_t> sizes;
        // The tree is given record sizes along with the page size, so the records must already
        // have their links, turns and manoeuvres.
        for (const GraphNode& node : records) sizes.push_back(GraphWriter::RecordSize(node));
        tree.emplace(level.nodes, sizes, rect, writer.PageSize());
        order = tree->Order();
    }
    // The inverse of order: for order {2, 0, 1} rank is {1, 2, 0}, so a link to plan node 2 is
    // written with target 0.
    std::vector<int> rank(nodes);
    for (size_t k = 0; k < nodes; ++k) rank[order[k]] = static_cast<int>(k);
    for (size_t k = 0; k < nodes; ++k) {
        GraphNode node = std::move(records[order[k]]);
        for (GraphLink& link : node.links) {
            if (link.target >= 0) link.target = rank[link.target];
        }
        // With an index the tree alone decides where pages start, and the plan's newPages are
        // ignored.
        if (tree) node.newPage = tree->StartsLeaf(k);
        writer.Add(std::move(node));
    }
    files.graphPath = path + L".dat";
    root.WriteFile(files.graphPath, writer.Graph());
    root.WriteFile(path + L".sep", writer.Positions());
    if (tree) {
        files.indexPath = path + L".idx";
        // Takes a position in the tree's order, which is also the writer's, so it must run after
        // the nodes are added.
        const auto pageAt = [&writer](size_t k) { return writer.AddressOf(static_cast<int>(k)).page; };
        root.WriteFile(files.indexPath,
                       PageIndexFile(tree->IndexValues(pageAt, static_cast<uint16_t>(writer.LastPage() + 1))));
    }
    std::vector<GraphAddress> addresses;
    // Back in plan order, so that the level below can look up its upper nodes by plan number.
    for (size_t i = 0; i < nodes; ++i) addresses.push_back(writer.AddressOf(rank[i]));
    return addresses;
}

}  // namespace

// The same scale as LengthField but neither rounded nor cut to 15 bits. Points 0.1 degree of
// latitude apart give about 11132 metres.
double FixtureMetres(GeoPoint a, GeoPoint b) {
    const double dx = (a.x - b.x) * 111320.0 * std::cos(50.1 * std::numbers::pi / 180.0);
    const double dy = (a.y - b.y) * 111320.0;
    return std::sqrt(dx * dx + dy * dy);
}

PlannedNetwork WritePlannedNetwork(const TempDeviceRoot& root, const std::wstring& folder,
                                    const std::vector<PlanLevel>& levels, const std::string& generalKeys) {
    constexpr uint32_t kPlanPageSize = 1024;
    // The fixture's rectangle, widened to hold every node of a larger network.
    GeoRect rect = kRect;
    for (const PlanLevel& level : levels) {
        for (const GeoPoint& p : level.nodes) {
            // Rounds outwards to tenths, as the description states one decimal: a node at x 10.43
            // moves x1 from 10.4 to 10.5.
            rect.x0 = std::min(rect.x0, std::floor(p.x * 10.0f) / 10.0f);
            rect.y0 = std::min(rect.y0, std::floor(p.y * 10.0f) / 10.0f);
            rect.x1 = std::max(rect.x1, std::ceil(p.x * 10.0f) / 10.0f);
            rect.y1 = std::max(rect.y1, std::ceil(p.y * 10.0f) / 10.0f);
        }
    }
    // As the reader gets it back from the description's text: the page index splits it.
    for (float* v : {&rect.x0, &rect.y0, &rect.x1, &rect.y1}) {
        *v = static_cast<float>(std::strtod(Decimal(*v).c_str(), nullptr));
    }
    PlannedNetwork out;
    const int count = static_cast<int>(levels.size());
    out.nodes.resize(count);
    out.links.resize(count);
    out.lengths.resize(count);
    std::vector<GraphWriter> writers;
    // The writers outlive the loop below because the description still reads their counts and last
    // offsets.
    for (int n = 0; n < count; ++n) writers.emplace_back(kPlanPageSize);
    std::vector<GraphLevelFiles> files(count);
    // Upper levels first: the levels below name their addresses.
    for (int n = count - 1; n >= 0; --n) {
        // out.nodes already has its full size, so this pointer stays valid while the current
        // level's entry is assigned.
        const std::vector<GraphAddress>* upper = n + 1 < count ? &out.nodes[n + 1] : nullptr;
        std::vector<GraphNode> records = PlanRecords(levels[n], upper, out.links[n], out.lengths[n]);
        wchar_t name[32];
        std::swprintf(name, 32, L"\\plan%d", n);
        writers[n].firstNodeNumber = levels[n].firstNodeNumber;
        out.nodes[n] = WriteLevelFiles(root, folder + name, levels[n], std::move(records), rect, writers[n], files[n]);
    }
    // generalKeys lands inside [General], so a text that is not empty must end with a line break
    // or the next section header joins its last line.
    std::string text = "[General]\r\nMaps=" + std::to_string(count) +
                       "\r\nFormat=0\r\nDeFrag=0\r\n" + generalKeys + "[Preferences]\r\nCacheMaxPercent=40\r\n";
    for (int n = 0; n < count; ++n) {
        char buffer[512];
        // A plan may state a crossings count that differs from the nodes written; a negative one
        // means the writer's own count.
        std::snprintf(buffer, sizeof buffer,
                      "[Map %d]\r\nName=plan%d.dat\r\nIndex=%s\r\nPage Size=%u\r\nCrossings=%d\r\nSeparated=1\r\n"
                      "Last page=%u\r\nLast offset=%u\r\nx1=%s\r\ny1=%s\r\nx2=%s\r\ny2=%s\r\n"
                      "Optimization start=%d\r\n",
                      n, n, files[n].indexPath.empty() ? "" : ("plan" + std::to_string(n) + ".idx").c_str(),
                      kPlanPageSize, levels[n].crossings >= 0 ? levels[n].crossings : writers[n].NodeCount(),
                      writers[n].LastPage(), writers[n].LastOffset(), Decimal(rect.x0).c_str(),
                      Decimal(rect.y0).c_str(), Decimal(rect.x1).c_str(), Decimal(rect.y1).c_str(),
                      levels[n].optimizationStart);
        text += buffer;
    }
    out.descriptionPath = folder + L"\\plan.rd";
    root.WriteFile(out.descriptionPath, text);
    return out;
}

}  // namespace testsupport
