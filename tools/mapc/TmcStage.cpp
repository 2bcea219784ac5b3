/*
 * Builds a table of traffic locations from the road graph and packs it into an archive for the
 * compiled map. BuildTmcLocations groups the car links into roads by route number or main-street
 * name; a RoadBuilder for each road gathers its junction nodes into clusters, orders them and
 * finds the links between neighbours. The clusters become places with running codes, and towns and
 * villages follow after the roads. AddTmcStage drives this and needs the road graph to be in the
 * map already.
 */
#include "tools/mapc/TmcStage.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <numeric>
#include <queue>
#include <set>

#include "foundation/geo/GeoDistance.h"
#include "platform/text/TextConvert.h"
#include "tests/support/writers/TmcTableWriter.h"
#include "tools/mapc/MapFiles.h"
#include "tools/mapc/Names.h"
#include "tools/mapc/RoutingStage.h"

namespace mapc {

namespace {

constexpr int kMotorwayClass = 0, kMainRoadClass = 1, kOtherClass = 2;
// The vehicle code of the country line (the table's road-user code).
constexpr char kVehicleCode[] = "D";

std::string Utf8(const std::string& cp1252) { return platform::WideToUtf8(platform::Cp1252ToWide(cp1252)); }

// The street name and the first route number of a link's name.
struct LinkName {
    std::string street, number;  // Windows-1252
};

// The alternate name is cut off first, so a route number inside it is not taken. With '|' standing
// for the route mark, "Ring|B9|L3" has marks at 4 and 7: the street is "Ring" and the number is
// the two characters from 5, "B9". A name without a mark is all street, and one that begins with a
// mark has an empty street.
LinkName SplitName(const std::string& name) {
    LinkName out;
    const std::string plain = name.substr(0, name.find(kAlternateNameMark));
    const size_t mark = plain.find(kRouteNumberMark);
    out.street = plain.substr(0, mark);
    if (mark != std::string::npos) {
        const size_t next = plain.find(kRouteNumberMark, mark + 1);
        out.number = plain.substr(mark + 1, next == std::string::npos ? std::string::npos : next - mark - 1);
    }
    return out;
}

// The points hold micro-degrees and the distance function takes degrees, longitude before
// latitude.
double MetresBetween(MicroPoint a, MicroPoint b) { return GeoDistanceNear(a.lon / 1e6, a.lat / 1e6, b.lon / 1e6, b.lat / 1e6); }

int ClassOf(const std::string& number) {
    if (!number.empty() && number[0] == 'A') return kMotorwayClass;
    if (!number.empty() && number[0] == 'B') return kMainRoadClass;
    return kOtherClass;
}

// Disjoint sets of a road's junction nodes.
class Junctions {
public:
    explicit Junctions(size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), 0); }
    // Shortens the path on the way back, so each element passed then points straight at its root.
    size_t Find(size_t i) { return parent_[i] == i ? i : parent_[i] = Find(parent_[i]); }
    // The smaller root wins, so the root of a set is its smallest index whatever the order of the
    // joins. Joining 5 with 2 and then 2 with 0 leaves 0 as the root of all three.
    void Join(size_t a, size_t b) {
        a = Find(a), b = Find(b);
        if (a != b) parent_[std::max(a, b)] = std::min(a, b);
    }

private:
    std::vector<size_t> parent_;
};

// Works on the links of one road; a link of the graph outside links_ counts as another road. The
// graph is held by reference and must outlive the builder, while the name and the links are
// copied.
class RoadBuilder {
public:
    RoadBuilder(const RoadGraph& g, const std::string& number, const std::vector<int>& links)
        : g_(g), number_(number), links_(links.begin(), links.end()) {}

    // The road's junctions in road order, each a set of graph nodes.
    std::vector<std::vector<int>> Clusters() {
        // Gathers the nodes where the road meets another link or stops, joins those that form one
        // junction, and sorts the resulting clusters along the road.
        std::set<int> roadNodes;
        for (int l : links_) roadNodes.insert(g_.links[static_cast<size_t>(l)].from), roadNodes.insert(g_.links[static_cast<size_t>(l)].to);
        std::vector<int> ends;
        for (int n : roadNodes) {
            size_t own = 0;
            bool other = false;
            for (int l : g_.linksAt[static_cast<size_t>(n)]) {
                if (links_.count(l) != 0) {
                    ++own;
                } else {
                    other = true;
                }
            }
            // A node between two links of this road with no other link is just a bend and is left
            // out. A single own link marks a dead end of the road, which is kept although nothing
            // crosses there.
            if (other || own == 1) ends.push_back(n);
        }
        Junctions sets(ends.size());
        std::map<int, size_t> endIndex;
        for (size_t i = 0; i < ends.size(); ++i) endIndex.emplace(ends[i], i);
        // Near ends: ordered by longitude, only those within the distance in longitude are
        // compared.
        std::vector<size_t> byLon(ends.size());
        std::iota(byLon.begin(), byLon.end(), 0);
        std::sort(byLon.begin(), byLon.end(), [&](size_t a, size_t b) { return Node(ends[a]).lon < Node(ends[b]).lon; });
        for (size_t i = 0; i < byLon.size(); ++i) {
            for (size_t j = i + 1; j < byLon.size(); ++j) {
                const MicroPoint a = Node(ends[byLon[i]]), b = Node(ends[byLon[j]]);
                // Compares the two longitudes at one latitude. The ends are sorted by longitude,
                // so once this gap is too wide the later ones lie further still and the inner loop
                // can stop.
                if (MetresBetween(a, MicroPoint{a.lat, b.lon}) > kTmcJunctionMetres) break;
                // Joins are transitive: if A is near B and B is near C, all three become one
                // junction even when A and C are further apart than the limit.
                if (MetresBetween(a, b) <= kTmcJunctionMetres) sets.Join(byLon[i], byLon[j]);
            }
        }
        for (size_t i = 0; i < ends.size(); ++i) {
            for (int reached : ReachedAside(ends[i])) {
                // A way over other roads can lead to nodes that are not ends of this road; those
                // are missing from the index and are passed over.
                const auto it = endIndex.find(reached);
                if (it != endIndex.end()) sets.Join(i, it->second);
            }
        }
        // The key is the smallest index in each set and ends follows node order, so the clusters
        // come out the same in each run.
        std::map<size_t, std::vector<int>> bySet;
        for (size_t i = 0; i < ends.size(); ++i) bySet[sets.Find(i)].push_back(ends[i]);
        std::vector<std::vector<int>> clusters;
        for (auto& [root, nodes] : bySet) clusters.push_back(nodes);
        // Road order: along the longer side of the road's extent, west to east or south to north.
        int32_t minLat = std::numeric_limits<int32_t>::max(), maxLat = std::numeric_limits<int32_t>::min();
        int32_t minLon = minLat, maxLon = maxLat;
        for (int n : roadNodes) {
            minLat = std::min(minLat, Node(n).lat), maxLat = std::max(maxLat, Node(n).lat);
            minLon = std::min(minLon, Node(n).lon), maxLon = std::max(maxLon, Node(n).lon);
        }
        // The width is measured along the southern edge of the extent and the height along its
        // western edge; a tie counts as eastward.
        const bool eastward = MetresBetween({minLat, minLon}, {minLat, maxLon}) >= MetresBetween({minLat, minLon}, {maxLat, minLon});
        auto key = [&](const std::vector<int>& c) {
            const MicroPoint m = Centre(c);
            // The second coordinate settles equal first ones, for example two junctions on the
            // same meridian of an eastward road.
            return eastward ? std::make_pair(m.lon, m.lat) : std::make_pair(m.lat, m.lon);
        };
        std::sort(clusters.begin(), clusters.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
        return clusters;
    }

    MicroPoint Centre(const std::vector<int>& nodes) const {
        // Summed in 64 bits, as a dozen longitudes near 180000000 would already overflow 32. The
        // list must not be empty, because its size is the divisor; the clusters hold at least one
        // node each.
        int64_t lat = 0, lon = 0;
        for (int n : nodes) lat += Node(n).lat, lon += Node(n).lon;
        const auto count = static_cast<int64_t>(nodes.size());
        return {static_cast<int32_t>(lat / count), static_cast<int32_t>(lon / count)};
    }

    // Whether another road meets the road there (else it is one of the road's ends).
    bool IsJunction(const std::vector<int>& nodes) const {
        for (int n : nodes)
            for (int l : g_.linksAt[static_cast<size_t>(n)])
                if (links_.count(l) == 0) return true;
        return false;
    }

    // The street (or the route number) of the first other road at the junction, by name.
    std::string CrossingName(const std::vector<int>& nodes) const {
        // Sorted sets make the choice independent of the order of the links: the first name in
        // byte order wins. A street name goes before a route number, and the road's own number is
        // not offered as the name of its crossing.
        std::set<std::string> streets, numbers;
        for (int n : nodes) {
            for (int l : g_.linksAt[static_cast<size_t>(n)]) {
                if (links_.count(l) != 0) continue;
                const LinkName name = SplitName(g_.links[static_cast<size_t>(l)].name);
                if (!name.street.empty()) streets.insert(name.street);
                if (!name.number.empty() && name.number != number_) numbers.insert(name.number);
            }
        }
        if (!streets.empty()) return Utf8(*streets.begin());
        return numbers.empty() ? std::string() : Utf8(*numbers.begin());
    }

    // The links of the way from one junction to the next that a car may drive, shortest
    // first, over the road's own links; empty when there is none.
    std::vector<TmcLink> Way(const std::vector<int>& from, const std::vector<int>& to) const {
        // A Dijkstra search that starts from all nodes of the first junction at distance 0 and
        // stops at the first node of the second one taken from the queue, which is the nearest.
        const std::set<int> targets(to.begin(), to.end());
        std::map<int, double> dist;
        std::map<int, std::pair<int, int>> via;  // node: link, previous node
        using Item = std::pair<double, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
        for (int n : from) dist[n] = 0, open.push({0, n});
        int reached = -1;
        while (!open.empty()) {
            const auto [d, n] = open.top();
            open.pop();
            // A node is queued again when a shorter way to it turns up, so an entry longer than
            // the recorded distance is out of date.
            if (d > dist[n]) continue;
            if (targets.count(n) != 0) {
                reached = n;
                break;
            }
            for (int l : g_.linksAt[static_cast<size_t>(n)]) {
                const RoadLink& link = g_.links[static_cast<size_t>(l)];
                // The direction is asked from the node being left, so a link can be closed one way
                // and open the other.
                if (links_.count(l) == 0 || link.DirectionFrom(n) == 3) continue;
                const int m = link.from == n ? link.to : link.from;
                // Counting at least 1 metre for each link makes the distance grow at each step.
                // The walk back below relies on this, as it takes distance 0 to mean a start node.
                const double nd = d + std::max(link.metres, 1);
                auto it = dist.find(m);
                if (it != dist.end() && it->second <= nd) continue;
                dist[m] = nd;
                via[m] = {l, n};
                open.push({nd, m});
            }
        }
        std::vector<TmcLink> out;
        // Follows the recorded links back from the target. When no target was reached the index is
        // -1, the loop does not run and the result is empty.
        for (int n = reached; n >= 0 && dist[n] > 0;) {
            const auto [l, previous] = via.at(n);
            const RoadLink& link = g_.links[static_cast<size_t>(l)];
            // A link whose direction is 2 is passed on as 2 whichever way it is travelled.
            // Otherwise 1 means travelled from its from node to its to node and 3 the reverse.
            out.push_back({link.elementId, link.direction == 2 ? 2u : (link.from == previous ? 1u : 3u)});
            n = previous;
        }
        // The links were collected from the target backwards, so they are turned into travel
        // order.
        std::reverse(out.begin(), out.end());
        return out;
    }

private:
    MicroPoint Node(int n) const { return g_.nodes[static_cast<size_t>(n)]; }

    // The nodes a short way of other roads (slip roads, a connector) leads to from a
    // junction end.
    std::vector<int> ReachedAside(int a) const {
        // Spreads out one link at a time, over at most kTmcJunctionLinks links and
        // kTmcJunctionSpanMetres in total, whatever direction the links allow. Visited nodes are
        // not remembered, so the result can repeat nodes and contain the start itself; joining
        // them again changes nothing.
        std::vector<int> reached;
        std::vector<std::pair<int, double>> frontier{{a, 0.0}};
        for (int step = 0; step < kTmcJunctionLinks; ++step) {
            std::vector<std::pair<int, double>> next;
            for (const auto& [n, d] : frontier) {
                for (int l : g_.linksAt[static_cast<size_t>(n)]) {
                    if (links_.count(l) != 0) continue;
                    const RoadLink& link = g_.links[static_cast<size_t>(l)];
                    const int m = link.from == n ? link.to : link.from;
                    const double nd = d + link.metres;
                    if (nd > kTmcJunctionSpanMetres) continue;
                    reached.push_back(m);
                    next.push_back({m, nd});
                }
            }
            frontier = std::move(next);
        }
        return reached;
    }

    const RoadGraph& g_;
    std::string number_;
    std::set<int> links_;
};

// The element type of the towns' main streets, -1 when the mapping has none.
int MainStreetCode(const MappingTable& table) {
    // Takes the first rule that matches highway=tertiary and nothing else and is not marked as an
    // additional one.
    for (const MappingRule& r : table.rules) {
        if (!r.also && r.match.size() == 1 && r.match[0] == std::make_pair(std::string("highway"), std::string("tertiary")))
            return r.code;
    }
    return -1;
}

// The name of the nearest town or village.
std::string NearestPlace(const MapSources& s, MicroPoint at) {
    // Places of rank below 2 are passed over. Of two places at the same distance the earlier one
    // stays, and without a candidate the name is empty, which the caller uses to fall back to the
    // area.
    const AreaSource::Place* best = nullptr;
    double bestMetres = 0;
    for (const AreaSource::Place& p : s.areaSource.places) {
        if (p.rank < 2) continue;
        const double m = MetresBetween(p.at, at);
        if (best == nullptr || m < bestMetres) best = &p, bestMetres = m;
    }
    return best != nullptr ? best->name : std::string();
}

}  // namespace

TmcLocations BuildTmcLocations(const MapSources& s, const RoadGraph& graph) {
    // The roads: route numbers first, then the towns' main streets (the tertiary streets
    // that cross them) by name; Windows-1252 name: links.
    const int mainStreetCode = MainStreetCode(s.table);
    std::map<std::string, std::vector<int>> byNumber, byStreet;
    for (size_t l = 0; l < graph.links.size(); ++l) {
        const RoadLink& link = graph.links[l];
        if (link.carsForbidden) continue;
        const LinkName name = SplitName(link.name);
        // A link with a route number goes under that number alone, even when it also has a street
        // name, so it is not listed again as part of a main street.
        if (!name.number.empty()) byNumber[name.number].push_back(static_cast<int>(l));
        else if (!name.street.empty() && link.code == mainStreetCode) byStreet[name.street].push_back(static_cast<int>(l));
    }
    struct Source {
        std::string name;
        // Points into the maps above, which therefore must not change while the roads are built.
        const std::vector<int>* links;
        bool numbered;
    };
    std::vector<Source> roads;
    for (const auto& [number, links] : byNumber) roads.push_back({number, &links, true});
    for (const auto& [street, links] : byStreet) roads.push_back({street, &links, false});
    TmcLocations out;
    int code = 0;
    for (const Source& source : roads) {
        const std::string& number = source.name;
        const std::vector<int>& links = *source.links;
        RoadBuilder builder(graph, number, links);
        const std::vector<std::vector<int>> clusters = builder.Clusters();
        // A location needs a neighbour, so a road with fewer than two clusters is dropped. Neither
        // code has been advanced yet, so the numbering has no gap.
        if (clusters.size() < 2) continue;
        TmcRoad road;
        road.code = static_cast<int>(out.roads.size()) + 1;
        road.number = Utf8(number);
        road.roadClass = source.numbered ? ClassOf(road.number) : kOtherClass;
        std::vector<TmcPlace> places(clusters.size());
        for (size_t i = 0; i < clusters.size(); ++i) {
            TmcPlace& p = places[i];
            // Codes run on across the roads. If the first road has three places they are 1, 2 and
            // 3, and the second road starts at 4, whose negative neighbour is 0 for none and whose
            // positive one is 5.
            p.code = code + static_cast<int>(i) + 1;
            p.road = road.code;
            p.roadNumber = road.number;
            const MicroPoint centre = builder.Centre(clusters[i]);
            p.lat = centre.lat, p.lon = centre.lon;
            p.area = Utf8(s.areas.areas[static_cast<size_t>(s.areas.Locate(centre, 8))].name);
            // A motorway junction is known by its town; a street crossing by its street.
            p.name = road.roadClass == kMotorwayClass ? std::string() : builder.CrossingName(clusters[i]);
            // The fallback goes from the crossing to the nearest place and then to the area, so an
            // empty name stays only if the area has none.
            if (p.name.empty()) p.name = NearestPlace(s, centre);
            if (p.name.empty()) p.name = p.area;
            p.negative = i > 0 ? p.code - 1 : 0;
            p.positive = i + 1 < clusters.size() ? p.code + 1 : 0;
            // Both ways end at this place: the negative links come from the place before it, the
            // positive links from the place after it. A list is empty when no drivable way exists.
            if (i > 0) p.negativeLinks = builder.Way(clusters[i - 1], clusters[i]);
            if (i + 1 < clusters.size()) p.positiveLinks = builder.Way(clusters[i + 1], clusters[i]);
        }
        // Names are unique on a road, the junctions keeping theirs before the road's ends.
        std::map<std::string, int> seen;
        // If the road's first end and a later junction are both called "Ulm", the junction is
        // visited in the first pass and keeps "Ulm", and the end becomes "Ulm 2". The count is
        // kept under the name before any number is added.
        for (const bool junctions : {true, false}) {
            for (size_t i = 0; i < clusters.size(); ++i) {
                if (builder.IsJunction(clusters[i]) != junctions) continue;
                const int n = ++seen[places[i].name];
                if (n > 1) places[i].name += " " + std::to_string(n);
            }
        }
        // Advanced only after the places took their codes from the old value.
        code += static_cast<int>(clusters.size());
        for (TmcPlace& p : places) {
            // The index is taken before the push, so it is that of the place about to be added.
            road.places.push_back(out.places.size());
            out.places.push_back(std::move(p));
        }
        out.roads.push_back(std::move(road));
    }
    // Area locations after the roads: one per town and village, for what concerns a region.
    std::map<std::string, const AreaSource::Place*> towns;
    for (const AreaSource::Place& p : s.areaSource.places)
        if (p.rank >= 2) towns.emplace(p.name, &p);
    for (const auto& [name, place] : towns) {
        TmcPlace p;
        // Continues the codes of the road places, so a code is unique over both sorts.
        p.code = ++code;
        p.name = p.area = name;
        p.lat = place->at.lat, p.lon = place->at.lon;
        out.places.push_back(std::move(p));
    }
    return out;
}

// The road is written with the names of its first and last place. front and back need at least one
// place, which BuildTmcLocations ensures by keeping only roads with two or more clusters.
std::vector<uint8_t> TmcLocationArchive(const TmcLocations& locations, const MapSources& s) {
    testsupport::TmcTableWriter writer;
    writer.Table(kTmcCountryCode, kTmcTableNumber, s.desc.countryNumber, kVehicleCode, s.desc.countryName);
    auto links = [](const std::vector<TmcLink>& in) {
        testsupport::TmcTableWriter::Links out;
        for (const TmcLink& l : in) out.emplace_back(l.id, l.dir);
        return out;
    };
    for (const TmcRoad& r : locations.roads) {
        writer.Road(kTmcCountryCode, kTmcTableNumber, r.code, r.roadClass, r.number, locations.places[r.places.front()].name,
                    locations.places[r.places.back()].name);
    }
    for (const TmcPlace& p : locations.places) {
        testsupport::TmcTableWriter::Point point;
        point.cc = kTmcCountryCode;
        point.ltn = kTmcTableNumber;
        point.code = p.code;
        point.road = p.road;
        point.name = p.name;
        point.area = p.area;
        point.positive = p.positive;
        point.negative = p.negative;
        point.lon = p.lon;
        point.lat = p.lat;
        point.positiveLinks = links(p.positiveLinks);
        point.negativeLinks = links(p.negativeLinks);
        writer.AddPoint(point);
    }
    return writer.LocationArchive();
}

void AddTmcStage(const MapSources& s, CompiledMap& map) {
    // Without a road graph, or without a single place, the map gets neither an archive nor
    // manifest lines.
    if (!map.roadGraph) return;
    const TmcLocations locations = BuildTmcLocations(s, *map.roadGraph);
    if (locations.places.empty()) return;
    map.tmcLocations = TmcLocationArchive(locations, s);
    for (const TmcPlace& p : locations.places)
        map.manifest += "tmc\t" + std::to_string(p.code) + "\t" + p.roadNumber + "\t" + p.name + "\t" + p.area + "\n";
}

}  // namespace mapc
