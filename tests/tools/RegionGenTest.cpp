/*
 * Checks the generated demo region from three sides. Its bytes, manifest and counts must come out
 * the same on a second run and after reading the XML back through the map collector. Its elements
 * are looked up by id or street name in an index and measured in flat local metres, which tests
 * house numbers, restrictions, junctions and manifest addresses. A scaled region is tested for
 * size and for roads that all hang together, and edited descriptions must be refused. The tests
 * share one cached region, which they only read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "tests/tools/MapToolsFixture.h"
#include "tools/regiongen/RegionGen.h"

namespace {

// Parses the description anew on each call. A failed parse marks the test failed but still returns
// the plan as far as it was filled, because ASSERT cannot be used in a function with a result.
regiongen::RegionPlan DemoPlan() {
    regiongen::RegionPlan plan;
    std::string error;
    const std::string path = maptoolstest::DataPath("region/demo.region");
    EXPECT_TRUE(regiongen::ParseRegion(maptoolstest::ReadAll(path), path, plan, error)) << error;
    return plan;
}

// Generated at the first call and kept until the program ends, so pointers that Index takes into
// its document stay valid. The 1 is the plain size; the scaled test passes 8.
const regiongen::Region& DemoRegion() {
    static const regiongen::Region region = regiongen::Generate(DemoPlan(), 1);
    return region;
}

// Local metres, enough for distances of a few hundred metres near the region.
struct RegionMetres {
    double x, y;
};
// A degree of latitude is about 111320 m, and a degree of longitude shrinks by the cosine of the
// latitude, near 48.1 here, to about 74350 m. So 10000 units, 0.001 degree, are 111.32 m north or
// 74.35 m east. Only differences between points mean anything.
RegionMetres ToRegionMetres(int32_t lat7, int32_t lon7) { return {lon7 * 74350.0 / 1e7, lat7 * 111320.0 / 1e7}; }

// Smallest distance from p to the segments of line. cross receives the side for the nearest
// segment: positive is left of the direction in which the line is drawn, negative is right. With
// fewer than two points the result is 1e18 and cross is left as it was.
double DistanceToLine(RegionMetres p, const std::vector<RegionMetres>& line, double* cross = nullptr) {
    double best = 1e18;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const RegionMetres a = line[i], b = line[i + 1];
        const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        // Position of the foot of the perpendicular, 0 at a and 1 at b. Two equal points in a row
        // would divide by zero, so they count as the point a; the clamp below measures to an end
        // when the foot falls outside.
        double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        const double d = std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
        if (d < best) {
            best = d;
            // For a segment heading east, dx 1 and dy 0, a point one metre north gives 1 * 1 - 0 =
            // 1, which is left.
            if (cross) *cross = dx * (p.y - a.y) - dy * (p.x - a.x);
        }
    }
    return best;
}

// Holds pointers into the document, which must outlive the index and keep its lists unchanged.
// Ways with the same name are appended to one line in document order, so a straight piece joins
// the end of one to the start of the next.
struct Index {
    std::map<int64_t, const osmxml::Node*> nodes;
    std::map<int64_t, const osmxml::Way*> ways;
    std::map<std::string, std::vector<RegionMetres>> streets;  // by name: the street's line
    explicit Index(const osmxml::Document& doc) {
        // Nodes go in before ways, because the street lines look up their positions with at(),
        // which throws for an unknown id.
        for (const auto& n : doc.nodes) nodes[n.id] = &n;
        for (const auto& w : doc.ways) {
            ways[w.id] = &w;
            const std::string* name = osmxml::FindTag(w.tags, "name");
            if (name && osmxml::FindTag(w.tags, "highway"))
                for (int64_t r : w.refs) streets[*name].push_back(ToRegionMetres(nodes.at(r)->lat7, nodes.at(r)->lon7));
        }
    }
};

TEST(RegionGen, SameBytesEveryRunAndReadsBackWithItsCounts) {
    const std::string first = osmxml::WriteOsmXml(DemoRegion().doc, "regiongen");
    // Parsed and generated from scratch, not taken from the cache, so that two separate runs are
    // compared.
    const regiongen::Region again = regiongen::Generate(DemoPlan(), 1);
    EXPECT_EQ(osmxml::WriteOsmXml(again.doc, "regiongen"), first);
    EXPECT_EQ(again.manifest, DemoRegion().manifest);

    auto run = maptoolstest::CollectText(first);
    ASSERT_TRUE(run->ok);
    EXPECT_EQ(run->diag.messages.size(), 0u);
    EXPECT_EQ(run->names.replaced(), 0u);  // every name fits Windows-1252
    EXPECT_GT(run->collector->features.size(), DemoRegion().counts.pois);
    const regiongen::Counts& c = DemoRegion().counts;
    // The collector counts what it read, the generator what it made; equal numbers mean that no
    // element was lost or skipped on the way.
    EXPECT_EQ(run->collector->counts.nodes, c.nodes);
    EXPECT_EQ(run->collector->counts.ways, c.ways);
    EXPECT_EQ(run->collector->counts.relations, c.relations);
    EXPECT_GE(c.streets, 90u);
    EXPECT_GE(c.pois, 130u);
    EXPECT_LE(c.pois, 170u);
    // The build-time copy is the same.
    EXPECT_EQ(maptoolstest::ReadAll(std::string(testsupport::BuildFolder()) + "/region/demo.osm"), first);
}

TEST(RegionGen, HouseNumbersOnBothSidesWithTheirParity) {
    const Index ix(DemoRegion().doc);
    std::map<std::string, std::pair<int, int>> sides;  // odd, even
    for (const auto& n : DemoRegion().doc.nodes) {
        const std::string* street = osmxml::FindTag(n.tags, "addr:street");
        const std::string* number = osmxml::FindTag(n.tags, "addr:housenumber");
        if (!street || !number) continue;
        ASSERT_TRUE(osmxml::FindTag(n.tags, "addr:postcode"));
        double cross = 0;
        // Finds the distance and, through cross, the side of the street that the next check needs.
        // A street name without a named road makes at() throw and fails the test.
        EXPECT_LT(DistanceToLine(ToRegionMetres(n.lat7, n.lon7), ix.streets.at(*street), &cross), 30.0) << *street;
        const bool odd = std::stoi(*number) % 2 == 1;
        // Odd numbers lie left of the drawing direction, even ones right. On a street drawn
        // eastward number 7 must be north of it, with cross above 0, and number 8 south.
        EXPECT_EQ(odd, cross > 0) << *street << " " << *number;
        (odd ? sides[*street].first : sides[*street].second)++;
    }
    EXPECT_GE(sides.size(), 90u);
    for (const auto& [street, count] : sides) {
        EXPECT_GT(count.first, 0) << street;
        EXPECT_GT(count.second, 0) << street;
    }
    size_t interpolations = 0;
    // The comparison adds 1 for a way with the tag and 0 otherwise.
    for (const auto& w : DemoRegion().doc.ways) interpolations += osmxml::FindTag(w.tags, "addr:interpolation") != nullptr;
    EXPECT_EQ(interpolations, 1u);
}

TEST(RegionGen, RestrictionsSlipRoadsAndJunctionsAreComplete) {
    const Index ix(DemoRegion().doc);
    std::set<std::string> kinds;
    for (const auto& r : DemoRegion().doc.relations) {
        const std::string* restriction = osmxml::FindTag(r.tags, "restriction");
        if (!restriction) continue;
        kinds.insert(*restriction);
        // A set, so it shows which roles occur but not how often.
        std::set<std::string> roles;
        for (const auto& m : r.members) {
            roles.insert(m.role);
            if (m.type == "way") {
                EXPECT_TRUE(ix.ways.count(m.ref)) << m.ref;
            }
            if (m.type == "node") {
                ASSERT_TRUE(ix.nodes.count(m.ref)) << m.ref;
                // The via node lies on both ways.
                for (const auto& o : r.members)
                    if (o.type == "way") {
                        // at() relies on the way being in the document, which the check on way
                        // members tests without stopping.
                        const auto& refs = ix.ways.at(o.ref)->refs;
                        EXPECT_NE(std::find(refs.begin(), refs.end(), m.ref), refs.end());
                    }
            }
        }
        EXPECT_EQ(roles, (std::set<std::string>{"from", "via", "to"}));
    }
    // Equal sets: both kinds must occur and no third one may.
    EXPECT_EQ(kinds, (std::set<std::string>{"no_left_turn", "only_straight_on"}));

    size_t slips = 0, junctions = 0, roundabouts = 0;
    for (const auto& w : DemoRegion().doc.ways) {
        const std::string* hw = osmxml::FindTag(w.tags, "highway");
        if (hw && *hw == "motorway_link") {
            ++slips;
            EXPECT_TRUE(osmxml::FindTag(w.tags, "destination"));
            EXPECT_TRUE(osmxml::FindTag(w.tags, "turn:lanes"));
        }
        if (hw) {
            EXPECT_TRUE(osmxml::FindTag(w.tags, "maxspeed")) << *hw;
        }
        roundabouts += osmxml::FindTag(w.tags, "junction") != nullptr;
    }
    for (const auto& n : DemoRegion().doc.nodes) {
        const std::string* hw = osmxml::FindTag(n.tags, "highway");
        if (hw && *hw == "motorway_junction") {
            ++junctions;
            EXPECT_TRUE(osmxml::FindTag(n.tags, "ref"));
        }
    }
    EXPECT_EQ(slips, 8u);
    EXPECT_EQ(junctions, 4u);  // two junctions, one exit node per carriageway
    EXPECT_EQ(roundabouts, 1u);
}

// The manifest has one tab-separated record per line with its kind first. In an address, field 2
// is the street and fields 4 and 5 are latitude and longitude in degrees.
TEST(RegionGen, ManifestAddressesLieNearTheirStreet) {
    const Index ix(DemoRegion().doc);
    std::istringstream in(DemoRegion().manifest);
    std::string line;
    size_t addresses = 0, exits = 0;
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::istringstream fields(line);
        std::string part;
        while (std::getline(fields, part, '\t')) f.push_back(part);
        if (f[0] == "roundabout-exit") ++exits;
        if (f[0] != "address") continue;
        ASSERT_EQ(f.size(), 6u) << line;
        ++addresses;
        int32_t lat7 = 0, lon7 = 0;
        // Rounded, not cut off: a decimal such as 48.1 has no exact double, so the product can
        // fall just below the whole number and truncation would lose a unit.
        lat7 = static_cast<int32_t>(std::llround(std::stod(f[4]) * 1e7));
        lon7 = static_cast<int32_t>(std::llround(std::stod(f[5]) * 1e7));
        ASSERT_TRUE(ix.streets.count(f[2])) << f[2];
        EXPECT_LT(DistanceToLine(ToRegionMetres(lat7, lon7), ix.streets.at(f[2])), 30.0) << line;
    }
    EXPECT_EQ(addresses, 3 * DemoRegion().counts.streets);
    EXPECT_EQ(exits, 4u);
}

TEST(RegionGen, ScaledGridIsLargeAndEveryRoadReachesEveryOther) {
    const regiongen::Region big = regiongen::Generate(DemoPlan(), 8);
    EXPECT_GE(big.counts.nodes, 100000u);
    auto run = maptoolstest::CollectText(osmxml::WriteOsmXml(big.doc));
    ASSERT_TRUE(run->ok);
    // Flood fill over the road segments, joined at their end nodes.
    std::map<int64_t, int64_t> parent;
    // Finds the representative of a node's group and shortens the chain on the way. The node must
    // have been added first, since parent[x] would otherwise create an entry pointing to 0.
    std::function<int64_t(int64_t)> root = [&](int64_t x) {
        while (parent[x] != x) x = parent[x] = parent[parent[x]];
        return x;
    };
    // emplace leaves an existing entry alone; overwriting it would cut a node loose from the group
    // it had already joined.
    auto add = [&](int64_t x) { parent.emplace(x, x); };
    size_t roads = 0;
    for (const mapc::Segment& s : run->collector->segments) {
        if (s.code < 1001 || s.code > 1100) continue;
        ++roads;
        add(s.firstNode);
        add(s.lastNode);
        // Joins the two groups. Segments 1-2 and 2-3 set parent[1] to 2 and parent[2] to 3, so all
        // three nodes end at 3. Direction plays no part, so a one-way road joins its ends like any
        // other.
        parent[root(s.firstNode)] = root(s.lastNode);
    }
    std::set<int64_t> components;
    // root() changes values during this loop but adds no keys, since each node it meets is already
    // in the map.
    for (const auto& [node, p] : parent) components.insert(root(node));
    EXPECT_GT(roads, 10000u);
    EXPECT_EQ(components.size(), 1u);
}

TEST(RegionGen, RefusesBadDescriptions) {
    const std::string good = maptoolstest::ReadAll(maptoolstest::DataPath("region/demo.region"));
    const std::pair<std::string, std::string> edits[] = {
        {"origin 48.1000000 10.0000000", "origin 95.0 10.0"},
        {"size 12000 10000", "size 12000"},
        {"seed 6211", "seed x"},
        {"town village Hausen 6200 8600 900 20", "town village Hausen 6200 8600 900 2"},
    };
    for (const auto& [from, to] : edits) {
        std::string text = good;
        const size_t at = text.find(from);
        // If the demo description changes and the piece is no longer found, the test stops here
        // instead of parsing text that was not edited.
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        regiongen::RegionPlan plan;
        std::string error;
        EXPECT_FALSE(regiongen::ParseRegion(text, "r.region", plan, error)) << to;
        // The message must start with the name given to ParseRegion, not with the path the text
        // was read from.
        EXPECT_EQ(error.rfind("r.region:", 0), 0u) << error;
    }
}

}  // namespace
