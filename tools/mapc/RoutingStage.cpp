/*
 * Builds the road graph from the collected segments and writes it as page files, one set per road
 * level, with a description file that ties them together. AddRoutingStage drives it:
 * BuildRoadGraph makes the links, splits nodes with too many, sorts each node's links and only
 * then resolves turn restrictions, which are stored as positions in the sorted lists.
 * WriteRoutingFiles stacks upper levels on that graph and calls WriteLevel from the top down,
 * because a node record holds its address in the level above. The per-node vectors of RoadGraph
 * run in parallel and share one index.
 */
#include "tools/mapc/RoutingStage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <unordered_map>

#include "foundation/geo/GeoDistance.h"
#include "tests/support/writers/GraphWriter.h"
#include "tests/support/writers/PageTreeLayout.h"
#include "tools/mapc/LevelStage.h"
#include "tools/mapc/MapFiles.h"
#include "tools/mapc/ZoneStage.h"

namespace mapc {

namespace {

// Seen from the other end a direction becomes 4 minus itself, so 1 and 3 swap and 2 stays. Sorting
// by these values also gives the order in which a record lists its links.
constexpr int kBothWays = 2, kForwardOnly = 1, kBackwardOnly = 3;
constexpr double kMetresPerLengthUnit = 5.0;
constexpr int kMaxLengthField = 0x7FFF;
constexpr int kAccessForbidden = 1;
constexpr int kAllVehicles = 0;
constexpr double kKmhPerMph = 1.609344;
constexpr int kFerryClass = 16;  // the search prices ferries by this class

std::string Tag(const osmxml::Tags& tags, const char* key) {
    const std::string* v = osmxml::FindTag(tags, key);
    return v ? *v : std::string();
}

// A value not listed here, such as destination or an unknown word, counts as open to cars.
bool Denies(const std::string& v) { return v == "no" || v == "private" || v == "agricultural" || v == "forestry"; }

double PolylineMetres(const std::vector<MicroPoint>& pts) {
    double sum = 0.0;
    for (size_t i = 1; i < pts.size(); ++i)
        sum += GeoDistanceNear(pts[i - 1].lon / 1e6, pts[i - 1].lat / 1e6, pts[i].lon / 1e6, pts[i].lat / 1e6);
    return sum;
}

// Direction of a way as drawn: oneway yes/true/1 and roundabouts forward, -1 backward.
int DirectionOf(const osmxml::Tags& tags) {
    // The oneway tag is read first, so oneway=no keeps a motorway or roundabout open both ways.
    // Values not matched here, such as reversible, fall through to the junction and highway tags.
    const std::string oneway = Tag(tags, "oneway");
    if (oneway == "yes" || oneway == "true" || oneway == "1") return kForwardOnly;
    if (oneway == "-1" || oneway == "reverse") return kBackwardOnly;
    if (oneway == "no" || oneway == "false" || oneway == "0") return kBothWays;
    const std::string junction = Tag(tags, "junction");
    if (junction == "roundabout" || junction == "circular" || Tag(tags, "highway") == "motorway") return kForwardOnly;
    return kBothWays;
}

// The link type codes the route items turn into their roundabout and slip-road bits
// (2 and 5); the advisor finds roundabouts and motorway exits by them.
int LinkTypeOf(const osmxml::Tags& tags) {
    constexpr int kRoundabout = 2, kSlipRoad = 5;
    const std::string junction = Tag(tags, "junction");
    if (junction == "roundabout" || junction == "circular") return kRoundabout;
    const std::string highway = Tag(tags, "highway");
    if (highway.size() > 5 && highway.compare(highway.size() - 5, 5, "_link") == 0) return kSlipRoad;
    return 0;
}

bool Admits(const std::string& v) { return v == "yes" || v == "designated" || v == "destination"; }

// Cars may not use the way: access tags for motor vehicles, a pedestrian street, or a track
// or path that no tag opens to motor vehicles (no car router takes field and forest tracks).
bool CarsForbidden(const osmxml::Tags& tags) {
    const std::string highway = Tag(tags, "highway");
    // The general access tag is not looked at for these two: a track stays closed unless
    // motor_vehicle or motorcar admits cars.
    if (highway == "track" || highway == "path")
        return !Admits(Tag(tags, "motor_vehicle")) && !Admits(Tag(tags, "motorcar"));
    std::string verdict = Tag(tags, "access");
    // The keys run from general to specific and a later one replaces the verdict: access=no with
    // motorcar=yes ends as "yes", so the way is open. The pedestrian rule below applies only when
    // none of the four tags has a value.
    for (const char* key : {"vehicle", "motor_vehicle", "motorcar"}) {
        const std::string v = Tag(tags, key);
        if (!v.empty()) verdict = v;
    }
    if (!verdict.empty()) return Denies(verdict);
    return highway == "pedestrian";
}

// Bookkeeping while the graph grows: which graph node stands for a source node, and which links
// came from each way. It refers to the graph without owning it, so the graph must outlive it.
struct Builder {
    RoadGraph& g;
    std::unordered_map<int64_t, int> nodeOf;
    std::unordered_map<int64_t, std::vector<int>> linksOfWay;

    // Returns the graph node of a source node and creates it on first sight. The four per-node
    // vectors must grow together here, since nodeOf stores one index that serves them all.
    int NodeFor(int64_t osm, MicroPoint p) {
        auto [it, added] = nodeOf.emplace(osm, static_cast<int>(g.nodes.size()));
        if (added) {
            g.nodes.push_back(p);
            g.osmNodes.push_back(osm);
            g.linksAt.emplace_back();
            g.forbidden.emplace_back();
        }
        return it->second;
    }
    // Position of a link at a node (its record's link index), -1 when not there.
    int PositionAt(int node, int link) const {
        const auto& at = g.linksAt[static_cast<size_t>(node)];
        const auto it = std::find(at.begin(), at.end(), link);
        return it == at.end() ? -1 : static_cast<int>(it - at.begin());
    }
};

// Turns one restriction relation into forbidden pairs of entry and exit positions at its via node.
// It needs the link lists in their final order. A relation it cannot resolve is reported and
// leaves the graph unchanged.
void AddRestriction(Builder& b, const osmxml::Relation& r, Diagnostics& diag) {
    const std::string what = "restriction " + std::to_string(r.id);
    const std::string value = Tag(r.tags, "restriction");
    const bool only = value.rfind("only_", 0) == 0;
    if (!only && value.rfind("no_", 0) != 0) {
        diag.Warning(what + ": unknown restriction \"" + value + "\": skipped");
        return;
    }
    // Cars are what the device routes: an exception for them drops the restriction.
    const std::string except = Tag(r.tags, "except");
    if (except.find("motorcar") != std::string::npos || except.find("motor_vehicle") != std::string::npos) return;
    int64_t from = 0, to = 0, via = 0;
    for (const osmxml::Member& m : r.members) {
        if (m.role == "from" && m.type == "way") from = m.ref;
        else if (m.role == "to" && m.type == "way") to = m.ref;
        else if (m.role == "via" && m.type == "way") {
            diag.Warning(what + ": a via way is not supported: skipped");
            return;
        } else if (m.role == "via" && m.type == "node") via = m.ref;
    }
    const auto node = b.nodeOf.find(via);
    if (via == 0 || node == b.nodeOf.end()) {
        diag.Warning(what + ": via node missing from the road graph: skipped");
        return;
    }
    const int at = node->second;
    // A way is cut into several links, so one that runs through the via node can yield two
    // positions there, and one that ends at it yields one.
    auto positions = [&](int64_t way) {
        std::vector<int> out;
        const auto it = b.linksOfWay.find(way);
        if (it == b.linksOfWay.end()) return out;
        for (int link : it->second)
            if (const int p = b.PositionAt(at, link); p >= 0) out.push_back(p);
        return out;
    };
    const std::vector<int> entries = positions(from), exits = positions(to);
    if (entries.empty() || exits.empty()) {
        diag.Warning(what + ": from or to way does not touch the via node: skipped");
        return;
    }
    auto& forbidden = b.g.forbidden[static_cast<size_t>(at)];
    const int count = static_cast<int>(b.g.linksAt[static_cast<size_t>(at)].size());
    for (int e : entries)
        for (int x = 0; x < count; ++x) {
            // Example with four links, entry 0 and exit 2: a no_ restriction adds (0, 2), an only_
            // restriction adds (0, 1) and (0, 3). The entry itself is not added, as the turn table
            // already rules out turning back.
            const bool named = std::find(exits.begin(), exits.end(), x) != exits.end();
            if (x != e && named != only) forbidden.emplace_back(e, x);
        }
}

// A record holds 15 links: a node with more keeps 14 and passes the rest to a twin at the
// same place, joined by a link of no length (carrying the first moved link's element id).
void SplitCrowdedNodes(RoadGraph& g, Diagnostics& diag) {
    // The size is read again on every pass, so twins appended by the loop are visited too.
    // Example: of 40 links, 14 stay with the joint and the twin gets 26 plus the joint, 27; the
    // twin then keeps 14 and a new joint and hands 13 to a third node.
    for (size_t n = 0; n < g.linksAt.size(); ++n) {
        if (g.linksAt[n].size() <= kMaxNodeLinks) continue;
        diag.Warning("node " + std::to_string(g.osmNodes[n]) + " has " + std::to_string(g.linksAt[n].size()) +
                     " links: split in two records");
        const int twin = static_cast<int>(g.nodes.size());
        g.nodes.push_back(g.nodes[n]);
        g.osmNodes.push_back(g.osmNodes[n]);
        g.forbidden.emplace_back();
        std::vector<int> moved(g.linksAt[n].begin() + (kMaxNodeLinks - 1), g.linksAt[n].end());
        g.linksAt[n].resize(kMaxNodeLinks - 1);
        for (const int index : moved) {
            // A moved link has just one end at n, because segments that start and end at the same
            // node never enter the graph; that end is turned to the twin.
            RoadLink& l = g.links[static_cast<size_t>(index)];
            (l.from == static_cast<int>(n) ? l.from : l.to) = twin;
        }
        RoadLink joint = g.links[static_cast<size_t>(moved.front())];
        joint.from = static_cast<int>(n);
        joint.to = twin;
        // With no length and open to cars both ways, the joint adds no distance and blocks no
        // route. Class, toll and ferry marks stay those of the copied link.
        joint.metres = 0;
        joint.direction = kBothWays;
        joint.carsForbidden = false;
        joint.points = {g.nodes[n], g.nodes[n]};
        const int jointIndex = static_cast<int>(g.links.size());
        g.links.push_back(std::move(joint));
        g.linksAt[n].push_back(jointIndex);
        moved.push_back(jointIndex);
        g.linksAt.push_back(std::move(moved));  // the twin may need splitting in turn
    }
}

}  // namespace

int ParseMaxSpeed(const std::string& text, int classDefault) {
    const char* s = text.c_str();
    char* end = nullptr;
    const double v = std::strtod(s, &end);
    // Written as !(v > 0.0) so that a parsed "nan" is refused too. The limit of 300 applies to the
    // number as tagged, before miles are converted.
    if (end == s || !(v > 0.0) || v > 300.0) return classDefault;
    while (*end == ' ') ++end;
    const std::string unit(end);
    if (unit.empty() || unit == "km/h" || unit == "kmh") return static_cast<int>(std::lround(v));
    // "50 mph" gives 80.47 and so 80 km/h.
    if (unit == "mph") return static_cast<int>(std::lround(v * kKmhPerMph));
    return classDefault;
}

RoadGraph BuildRoadGraph(const MapCollector& collector, const std::vector<uint32_t>& segmentIds, Diagnostics& diag) {
    RoadGraph g;
    Builder b{g, {}, {}};
    for (size_t i = 0; i < collector.segments.size(); ++i) {
        const Segment& seg = collector.segments[i];
        const auto way = collector.roadWays.find(seg.way);
        // Nodes are created only after these checks, so a skipped segment leaves no node without
        // links.
        if (way == collector.roadWays.end() || i >= segmentIds.size() || segmentIds[i] == 0) continue;
        // Only the way's main rule routes (an "also" line of the same way does not).
        if (way->second.rule->code != seg.code || seg.firstNode == seg.lastNode) continue;
        const osmxml::Tags& tags = way->second.tags;
        RoadLink l;
        l.from = b.NodeFor(seg.firstNode, seg.points.front());
        l.to = b.NodeFor(seg.lastNode, seg.points.back());
        l.elementId = segmentIds[i];
        l.code = seg.code;
        l.roadClass = way->second.rule->routing;
        // A rule without a speed counts as 50 km/h; the result also serves when maxspeed is
        // missing or unreadable.
        const int classSpeed = way->second.rule->speed > 0 ? way->second.rule->speed : 50;
        const std::string maxspeed = Tag(tags, "maxspeed");
        l.speed = maxspeed.empty() ? classSpeed : ParseMaxSpeed(maxspeed, classSpeed);
        l.metres = static_cast<int>(std::lround(PolylineMetres(seg.points)));
        l.direction = DirectionOf(tags);
        l.carsForbidden = CarsForbidden(tags);
        l.toll = Tag(tags, "toll") == "yes";
        l.ferry = Tag(tags, "route") == "ferry";
        l.linkType = LinkTypeOf(tags);
        const auto name = collector.lineNames.find(seg.way);
        if (name != collector.lineNames.end()) l.name = name->second;
        l.points = seg.points;
        const int index = static_cast<int>(g.links.size());
        g.linksAt[static_cast<size_t>(l.from)].push_back(index);
        g.linksAt[static_cast<size_t>(l.to)].push_back(index);
        b.linksOfWay[seg.way].push_back(index);
        g.links.push_back(std::move(l));
    }
    // Splitting comes before the sort so that the joint links are sorted in as well. Both come
    // before the restrictions, whose pairs are positions in these lists: a later change of order
    // would make them point at other links.
    SplitCrowdedNodes(g, diag);
    // Cursors stop at the first link they cannot leave (forward) or enter (backward): a
    // record lists its links leaving only first, both ways next, arriving only last.
    for (size_t n = 0; n < g.linksAt.size(); ++n) {
        // A link can sort differently at its two ends: one-way from A to B, it is 1 at A and 3 at
        // B. The stable sort keeps links of equal direction in their earlier order.
        auto directionHere = [&](int index) { return g.links[static_cast<size_t>(index)].DirectionFrom(static_cast<int>(n)); };
        std::stable_sort(g.linksAt[n].begin(), g.linksAt[n].end(),
                         [&](int a, int c) { return directionHere(a) < directionHere(c); });
    }
    for (const osmxml::Relation& r : collector.restrictions) AddRestriction(b, r, diag);
    return g;
}

namespace {

// A rectangle value as the description states it; the page index splits what is read back.
std::string Degrees(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", static_cast<double>(v));
    return text;
}
// Rounds a value to what its six-decimal text gives back, so 0.1234567 becomes 0.123457. The page
// tree is then laid out over the very rectangle that the description states.
float Reread(float v) { return static_cast<float>(std::strtod(Degrees(v).c_str(), nullptr)); }

GeoPoint ToGeo(MicroPoint p) { return GeoPoint{static_cast<float>(p.lon / 1e6), static_cast<float>(p.lat / 1e6)}; }

// Builds the record of node n. Link targets are still graph indices here; WriteLevel renumbers
// them once the writing order is known.
testsupport::GraphNode NodeRecord(const RoadGraph& g, int n, const std::optional<GraphAddress>& upper) {
    testsupport::GraphNode node;
    node.position = ToGeo(g.nodes[static_cast<size_t>(n)]);
    const auto& at = g.linksAt[static_cast<size_t>(n)];
    for (const int index : at) {
        const RoadLink& l = g.links[static_cast<size_t>(index)];
        const bool outward = l.from == n;
        const int other = outward ? l.to : l.from;
        const int direction = l.DirectionFrom(n);
        int reverse = 0;
        // Finds the place of this same link in the other node's list. Comparing link indices, not
        // end nodes, tells apart two links that join the same pair of nodes.
        for (const int j : g.linksAt[static_cast<size_t>(other)]) {
            if (j == index) break;
            ++reverse;
        }
        testsupport::GraphLink link;
        link.target = other;
        // Rounded to the nearest unit: 52 m / 5 = 10.4 gives 10. Lengths beyond 32767 units, about
        // 163.8 km, are capped before the 16-bit cast.
        link.lengthField = static_cast<uint16_t>(std::min<long>(std::lround(l.metres / kMetresPerLengthUnit), kMaxLengthField));
        // Toll rides in the extra flag, which the search reads once the description declares
        // additional street attributes.
        link.attributes = testsupport::GraphLinkAttributes(direction, l.ferry ? kFerryClass : l.roadClass, reverse,
                                                           false, l.toll, l.linkType);
        // The two ends of a merged link carry different ids: with elementId 1000 the from end
        // states 1000 and the to end 1001.
        link.id = l.merged && !outward ? l.elementId + 1 : l.elementId;
        node.links.push_back(link);
    }
    // A turn table forbids turning back; dead ends keep the way back open.
    if (at.size() > 1) {
        node.hasTurnTable = true;
        // The entry takes the low four bits and the exit the high four: entry 2 and exit 5 give 2
        // + 80 = 82. The limit of 15 links keeps positions within 0 to 14, which fit.
        for (const auto& [entry, exit] : g.forbidden[static_cast<size_t>(n)])
            node.turns.push_back(static_cast<uint8_t>(entry | exit << 4));
    }
    // A link closed to cars stays in the record and gets an access entry under its position, so
    // the positions used by the turn table do not shift.
    for (size_t k = 0; k < at.size(); ++k) {
        if (!g.links[static_cast<size_t>(at[k])].carsForbidden) continue;
        node.hasAttributeBlock = true;
        node.access.push_back(testsupport::GraphCondition(static_cast<int>(k), kAccessForbidden, kAllVehicles, 0, true));
    }
    node.upper = upper;
    return node;
}

// One level's files and where its nodes went.
struct LevelFiles {
    std::vector<uint8_t> graph, positions, index;
    std::vector<GraphAddress> addresses;  // per graph node
    uint16_t lastPage = 0, lastOffset = 0;
    GeoRect rect;
};

// upper: per node its address in the level above, if it is there.
LevelFiles WriteLevel(const RoadGraph& g, const std::vector<std::optional<GraphAddress>>& upper) {
    LevelFiles out;
    const size_t count = g.nodes.size();
    // Hilbert order first: the page tree keeps it within each leaf, so neighbours share pages.
    std::vector<int> hilbert(count);
    std::iota(hilbert.begin(), hilbert.end(), 0);
    std::stable_sort(hilbert.begin(), hilbert.end(), [&](int a, int b) {
        return HilbertKey(g.nodes[static_cast<size_t>(a)]) < HilbertKey(g.nodes[static_cast<size_t>(b)]);
    });
    // Starts inside out, so the first position sets all four edges.
    GeoRect rect{180.0f, 90.0f, -180.0f, -90.0f};
    std::vector<GeoPoint> positions;
    std::vector<uint32_t> sizes;
    std::vector<testsupport::GraphNode> records;
    for (const int n : hilbert) {
        records.push_back(NodeRecord(g, n, upper[static_cast<size_t>(n)]));
        const GeoPoint p = records.back().position;
        positions.push_back(p);
        sizes.push_back(testsupport::GraphWriter::RecordSize(records.back()));
        rect = GeoRect{std::min(rect.x0, p.x), std::min(rect.y0, p.y), std::max(rect.x1, p.x), std::max(rect.y1, p.y)};
    }
    if (count == 0) rect = GeoRect{};
    out.rect = GeoRect{Reread(rect.x0), Reread(rect.y0), Reread(rect.x1), Reread(rect.y1)};
    const testsupport::PageTreeLayout tree(positions, sizes, out.rect, kGraphPageSize);
    // Graph node n sits at hilbert position rankH[n], and at writer position rank[...].
    std::vector<int> rankH(count), rank(count);
    // Example: hilbert {2, 0, 1} gives rankH[2] = 0, rankH[0] = 1 and rankH[1] = 2. With order {1,
    // 2, 0}, rank becomes {2, 0, 1}, so graph node 2 has writing position rank[0] = 2 and is
    // written last.
    for (size_t k = 0; k < count; ++k) rankH[static_cast<size_t>(hilbert[k])] = static_cast<int>(k);
    const std::vector<int>& order = tree.Order();
    for (size_t k = 0; k < count; ++k) rank[static_cast<size_t>(order[k])] = static_cast<int>(k);
    testsupport::GraphWriter writer(kGraphPageSize);
    for (size_t k = 0; k < count; ++k) {
        testsupport::GraphNode node = records[static_cast<size_t>(order[k])];
        // From here on a target is a writing position, which is the order of the Add calls, and no
        // longer a graph index.
        for (testsupport::GraphLink& link : node.links) link.target = rank[static_cast<size_t>(rankH[static_cast<size_t>(link.target)])];
        node.newPage = tree.StartsLeaf(k);
        writer.Add(std::move(node));
    }
    writer.Layout();
    const auto pageAt = [&writer](size_t k) { return writer.AddressOf(static_cast<int>(k)).page; };
    out.index = testsupport::PageIndexFile(tree.IndexValues(pageAt, static_cast<uint16_t>(writer.LastPage() + 1)));
    out.graph = writer.PackedGraph();
    out.positions = writer.Positions();
    out.lastPage = writer.LastPage();
    out.lastOffset = writer.LastOffset();
    for (size_t n = 0; n < count; ++n) out.addresses.push_back(writer.AddressOf(rank[static_cast<size_t>(rankH[n])]));
    return out;
}

// Makes the description section of level n. The rectangle is printed by the same Degrees that
// Reread uses, so the text agrees with the values given to the page tree. Level 0 states -1 as its
// optimization start.
std::string LevelSection(int n, const std::string& base, size_t crossings, const LevelFiles& f) {
    const std::string nl = "\r\n";
    const std::string start = n == 0 ? "-1" : std::to_string(OptimizationStart(n));
    return "[Map " + std::to_string(n) + "]" + nl + "Name=" + base + ".gra" + nl + "Index=" + base + ".idx" + nl +
           "Page Size=" + std::to_string(kGraphPageSize) + nl + "Crossings=" + std::to_string(crossings) + nl +
           "Separated=1" + nl + "Last page=" + std::to_string(f.lastPage) + nl + "Last offset=" +
           std::to_string(f.lastOffset) + nl + "x1=" + Degrees(f.rect.x0) + nl + "y1=" + Degrees(f.rect.y0) + nl +
           "x2=" + Degrees(f.rect.x1) + nl + "y2=" + Degrees(f.rect.y1) + nl + "Optimization start=" + start + nl;
}

}  // namespace

RoutingFiles WriteRoutingFiles(const RoadGraph& g, const MapDesc& desc, Diagnostics& diag) {
    RoutingFiles out;
    std::vector<RoadLevel> levels;
    levels.push_back(PlainLevel(g));
    // Merged links take ids from OptimizationStart(1) up, so an element id that reaches this range
    // would clash with them. In that case only level 0 is written, and asking for more levels is
    // an error.
    const bool idsFit = std::all_of(g.links.begin(), g.links.end(), [](const RoadLink& l) { return l.elementId < OptimizationStart(1); });
    if (!idsFit && desc.levels > 1) diag.Error("the routing stage: element ids reach the merged link ids: one road level only");
    // Empty levels are not written: the levels end below the first one without roads.
    for (int n = 1; idsFit && n < std::min(desc.levels, kMaxRoadLevels); ++n) {
        RoadLevel up = BuildUpperLevel(levels.back(), n);
        if (up.graph.links.empty()) break;
        levels.push_back(std::move(up));
    }
    if (const int asked = std::min(desc.levels, kMaxRoadLevels); idsFit && static_cast<int>(levels.size()) < asked) {
        static constexpr const char* kRoadsOfLevel[kMaxRoadLevels] = {"", "main roads", "trunk roads or motorways", "motorways"};
        // The count of levels written is also the number of the first one left out: with levels 0
        // to 2 written and 4 asked for, entry 3, "motorways", is named.
        diag.Warning("the extract has no " + std::string(kRoadsOfLevel[levels.size()]) + ": " + std::to_string(levels.size()) +
                     " road levels instead of " + std::to_string(asked));
    }
    // From the top down: each level's nodes carry their address in the level above.
    std::vector<LevelFiles> files(levels.size());
    for (size_t n = levels.size(); n-- > 0;) {
        std::vector<std::optional<GraphAddress>> upper(levels[n].graph.nodes.size());
        // The top level keeps empty entries, and so does a node that has no counterpart in the
        // level above.
        if (n + 1 < levels.size()) {
            const RoadLevel& above = levels[n + 1];
            for (size_t u = 0; u < above.lowerNode.size(); ++u) upper[static_cast<size_t>(above.lowerNode[u])] = files[n + 1].addresses[u];
        }
        files[n] = WriteLevel(levels[n].graph, upper);
    }
    const std::string nl = "\r\n";
    std::string rd = "[General]" + nl + "Maps=" + std::to_string(levels.size()) + nl + "Format=0" + nl + "DeFrag=1" + nl + "Sfs=0" + nl +
                     "Additional street attributes=1" + nl;
    if (levels.size() > 1)
        rd += std::string("O2SFsr=") + kO2sFile + nl + "S2OFsr=" + kS2oFile + nl + "C2KWA=" + kC2kwaFile + nl;
    // The sections are made before the byte vectors are moved out below. The addresses are not
    // moved and remain usable for the link tables, the zones and the manifest.
    for (size_t n = 0; n < levels.size(); ++n) rd += LevelSection(static_cast<int>(n), desc.mapId + std::to_string(n), levels[n].graph.nodes.size(), files[n]);
    rd += "[Preferences]" + nl + "CacheMaxPercent=40" + nl;
    out.files.emplace_back(desc.mapId + ".rd", std::vector<uint8_t>(rd.begin(), rd.end()));
    for (size_t n = 0; n < levels.size(); ++n) {
        const std::string base = desc.mapId + std::to_string(n);
        out.files.emplace_back(base + ".gra", std::move(files[n].graph));
        out.files.emplace_back(base + ".sep", std::move(files[n].positions));
        out.files.emplace_back(base + ".idx", std::move(files[n].index));
    }
    if (levels.size() > 1) AddLinkTables(levels, files[0].addresses, out.files);
    std::string zoneError;
    // Passed when the zone level was not written, so that files is not indexed past its end.
    const std::vector<GraphAddress> none;
    if (desc.zones && !AddZoneFiles(desc, levels, files.size() > kZoneLevel ? files[kZoneLevel].addresses : none, out.files, zoneError))
        diag.Error(zoneError);
    // Addresses are those of level 0. Nodes made by a split repeat the source id and position of
    // the first, each under its own address.
    for (size_t n = 0; n < g.nodes.size(); ++n) {
        const GraphAddress a = files[0].addresses[n];
        out.manifest += "node\t" + std::to_string(g.osmNodes[n]) + "\t" + std::to_string(a.page) + "\t" +
                        std::to_string(a.offset) + "\t" + std::to_string(g.nodes[n].lat) + "\t" +
                        std::to_string(g.nodes[n].lon) + "\n";
    }
    return out;
}

void AddRoutingStage(const MapSources& s, CompiledMap& map) {
    // map.segmentIds must be filled by now, as it decides which segments become links: with an
    // empty list every segment is skipped and the stage ends in the error below.
    auto graph = std::make_shared<const RoadGraph>(BuildRoadGraph(s.collector, map.segmentIds, s.diag));
    if (graph->links.empty()) {
        s.diag.Error("the routing stage: the map has no roads to route on");
        return;
    }
    map.roadGraph = graph;
    RoutingFiles routing = WriteRoutingFiles(*graph, s.desc, s.diag);
    for (auto& file : routing.files) map.files.push_back(std::move(file));
    map.manifest += routing.manifest;
}

}  // namespace mapc
