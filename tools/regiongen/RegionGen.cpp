/*
 * Turns a text description into an artificial OpenStreetMap document of towns, roads, addresses
 * and points of interest, with a tab-separated manifest of what was placed where. ParseRegion
 * fills a plan, and Generate has one Builder lay out a square grid of regions from it. The regions
 * share the document, the counters and the table of road nodes, which is how neighbours join up.
 * Random choices come from a generator seeded by the plan and the grid cell, so an equal plan
 * gives equal output, and an added or moved draw changes what is drawn after it in that region.
 */
#include "tools/regiongen/RegionGen.h"

#include "tools/mapc/OsmReader.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace regiongen {

namespace {

// ---- description -------------------------------------------------------------------

std::vector<std::string> Words(const std::string& line) {
    // Splits at runs of white space, and a blank line gives an empty list. A word of the
    // description can therefore hold no space, which is why references such as the motorway's come
    // as two words and are joined later.
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

std::vector<std::string> SplitBars(const std::string& text) {
    // Keeps empty parts: "a||b" gives three strings, and an empty text gives one empty string, so
    // the result always has at least one element.
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        out.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return out;
}

// At most 18 characters, so an accepted value stays below 10^18 and fits an int64_t.
bool ToInt(const std::string& text, int64_t& out) { return mapc::ParseId(text, out) && text.size() <= 18; }

// The limit is 180 degrees for either coordinate; ParseRegion narrows the latitude to 90 itself.
bool ToDegrees7(const std::string& text, int32_t& out) { return mapc::ParseDegrees7(text, 180, out); }

// ---- determinism helpers -----------------------------------------------------------

struct SplitMix {
    uint64_t state;
    // One SplitMix64 step: the state advances by a fixed odd constant and a mixed copy of it is
    // returned. Unsigned arithmetic wraps by definition, so the sequence is the same on any
    // platform, which the distributions of the standard library do not promise.
    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A value from 0 to n - 1. n must be above zero, as it is the divisor.
    int64_t Below(int64_t n) { return static_cast<int64_t>(Next() % static_cast<uint64_t>(n)); }
};

// Rounds to the nearest, halves away from zero, for a positive b: 7 / 2 gives (7 + 1) / 2 = 4 and
// -7 / 2 gives -4. Plain integer division would cut both towards zero.
int64_t DivRound(int64_t a, int64_t b) { return a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b); }

// cos and sin of k * 30 degrees, times 1000.
constexpr int64_t kCos30[12] = {1000, 866, 500, 0, -500, -866, -1000, -866, -500, 0, 500, 866};
// The sine is the cosine 90 degrees earlier, three steps back; adding 9 instead of taking away 3
// keeps the index from going negative. Sin30(3) reads entry 0, which is 1000.
int64_t Sin30(int k) { return kCos30[(k + 9) % 12]; }

// A position in whole metres from the plan's origin, x to the east and y to the north. Regions
// further along the grid have their offset already added.
struct P {
    int64_t x, y;
};

struct Street {
    std::string name;
    int64_t way = 0;
    std::vector<P> line;  // the street's corner points, in way order
    // The next free house number on each side. Houses, Interpolation and Pois all draw from these
    // two counters and move them on, so no two of them give out the same number in a street.
    int nextOdd = 1, nextEven = 2;
    struct House {
        std::string number;
        P at;
    };
    std::vector<House> houses;
};

struct TownLayout {
    // Points into the plan's list of towns, so the plan must outlive the layout.
    const TownPlan* plan = nullptr;
    std::vector<int64_t> hy, vx;  // positions of the horizontal and vertical streets
    // With n streets each way, entries 0 to n - 1 run west to east and entry n + k is the vertical
    // street at vx[k]. Region picks streets by this rule.
    std::vector<Street> streets;  // horizontal first
    int64_t left = 0, bottom = 0;
};

class Builder {
public:
    Builder(const RegionPlan& plan) : plan_(plan) {}

    osmxml::Document doc;
    std::ostringstream manifest;
    Counts counts;

    void Region(int gx, int gy, int scale, bool writeManifest);

private:
    // One node for each metre position, so two roads that pass through the same point share it and
    // are connected there. That is how crossings, slip roads and neighbouring regions join. A road
    // that must not connect has to keep off the exact coordinates of the others.
    int64_t RoadNode(P p) {
        const auto key = std::make_pair(p.x, p.y);
        auto it = roadNodes_.find(key);
        if (it != roadNodes_.end()) return it->second;
        const int64_t id = FreeNode(p, {});
        roadNodes_.emplace(key, id);
        return id;
    }
    // A node outside the road table: even on a road's coordinates it stays separate from the road.
    // Addresses, area corners and the river use it. The id is the node's place in the list plus
    // one, which NodeById relies on, so nodes may not be removed or reordered.
    int64_t FreeNode(P p, osmxml::Tags tags) {
        osmxml::Node n;
        n.id = static_cast<int64_t>(doc.nodes.size()) + 1;
        n.lat7 = Lat7(p.y);
        n.lon7 = Lon7(p.x);
        n.tags = std::move(tags);
        doc.nodes.push_back(std::move(n));
        return doc.nodes.back().id;
    }
    // The reference is good only until the next node is added, since the list may then move in
    // memory.
    osmxml::Node& NodeById(int64_t id) { return doc.nodes[static_cast<size_t>(id - 1)]; }
    int64_t AddWay(std::vector<int64_t> refs, osmxml::Tags tags) {
        osmxml::Way w;
        w.id = static_cast<int64_t>(doc.ways.size()) + 1;
        w.refs = std::move(refs);
        w.tags = std::move(tags);
        doc.ways.push_back(std::move(w));
        return doc.ways.back().id;
    }
    int64_t AddRelation(std::vector<osmxml::Member> members, osmxml::Tags tags) {
        osmxml::Relation r;
        r.id = static_cast<int64_t>(doc.relations.size()) + 1;
        r.members = std::move(members);
        r.tags = std::move(tags);
        doc.relations.push_back(std::move(r));
        return doc.relations.back().id;
    }
    // A road through the points, with extra nodes about every step metres between them.
    int64_t Road(const std::vector<P>& corners, int64_t step, osmxml::Tags tags, std::vector<int64_t>* ids = nullptr) {
        std::vector<int64_t> refs;
        for (size_t i = 0; i < corners.size(); ++i) {
            if (i > 0 && step > 0) {
                const P a = corners[i - 1], b = corners[i];
                // The longer of the two axis distances, not the length of the slanted line; for a
                // road along one axis they are equal.
                const int64_t len = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
                // The number of pieces: 1000 m at a step of 250 gives n = 4 and so three nodes
                // between the corners, at 250, 500 and 750 m. A stretch shorter than two steps
                // gets none.
                const int64_t n = len / step;
                for (int64_t k = 1; k < n; ++k)
                    refs.push_back(RoadNode({a.x + (b.x - a.x) * k / n, a.y + (b.y - a.y) * k / n}));
            }
            refs.push_back(RoadNode(corners[i]));
        }
        // Copied before refs is moved into the way.
        if (ids) *ids = refs;
        return AddWay(std::move(refs), std::move(tags));
    }
    // The corners are free nodes, so an area's edge never joins a road it touches. The first id is
    // repeated at the end to close the way; the list of corners must not be empty.
    int64_t Ring(const std::vector<P>& corners, osmxml::Tags tags) {
        std::vector<int64_t> refs;
        for (const P& p : corners) refs.push_back(FreeNode(p, {}));
        refs.push_back(refs.front());
        return AddWay(std::move(refs), std::move(tags));
    }
    int64_t Box(int64_t x0, int64_t y0, int64_t x1, int64_t y1, osmxml::Tags tags) {
        return Ring({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, std::move(tags));
    }
    // The relation refers to the way by id, so several areas can share one outline: the country
    // and the state both use the region's box.
    int64_t Boundary(int64_t way, int level, const std::string& name, osmxml::Tags extra = {}) {
        osmxml::Tags tags = {{"type", "boundary"}, {"boundary", "administrative"},
                             {"admin_level", std::to_string(level)}, {"name", name}};
        tags.insert(tags.end(), extra.begin(), extra.end());
        return AddRelation({{"way", way, "outer"}}, std::move(tags));
    }

    int32_t Lat7(int64_t y) const {
        // Multiplied before dividing to keep the precision: with 100000 metres per degree, 50 m is
        // 500000000 / 100000 = 5000 units of 1e-7 degree. Longitude has its own fixed factor, so a
        // metre grid stays rectangular in degrees.
        return static_cast<int32_t>(plan_.originLat7 + DivRound(y * 10000000, plan_.metresPerDegreeLat));
    }
    int32_t Lon7(int64_t x) const {
        return static_cast<int32_t>(plan_.originLon7 + DivRound(x * 10000000, plan_.metresPerDegreeLon));
    }
    // Latitude, a tab and longitude: this fills two columns of a manifest line.
    std::string Where(P p) const { return osmxml::FormatDegrees7(Lat7(p.y)) + "\t" + osmxml::FormatDegrees7(Lon7(p.x)); }

    std::vector<std::string> StreetNames(SplitMix& rng, size_t count);
    TownLayout Town(const TownPlan& town, P off, std::vector<std::string>& names, bool first);
    void Houses(Street& street, const TownPlan& town, bool horizontal);
    void Interpolation(Street& street, const TownPlan& town);
    void Pois(TownLayout& layout, SplitMix& rng, int streetsOfTown);

    const RegionPlan& plan_;
    std::map<std::pair<int64_t, int64_t>, int64_t> roadNodes_;
    std::vector<TownLayout> towns_;
    bool manifestOn_ = false;
};

std::vector<std::string> Builder::StreetNames(SplitMix& rng, size_t count) {
    // The fixed names come first and in their given order; the rest are stem and ending put
    // together, so 3 stems and 4 endings offer 12 more.
    std::vector<std::string> names = plan_.fixedStreets;
    std::set<std::string> used(names.begin(), names.end());
    std::vector<std::string> pool;
    for (const auto& s : plan_.stems)
        for (const auto& e : plan_.endings) pool.push_back(s + e);
    // A Fisher-Yates shuffle from the back: entry i - 1 changes places with one of the entries 0
    // to i - 1. It uses the region's own generator, so the order of names is repeatable.
    for (size_t i = pool.size(); i > 1; --i) std::swap(pool[i - 1], pool[static_cast<size_t>(rng.Below(static_cast<int64_t>(i)))]);
    for (const auto& n : pool) {
        if (names.size() >= count) break;
        // The insert fails for a name already taken, which drops combinations that equal a fixed
        // name or each other.
        if (used.insert(n).second) names.push_back(n);
    }
    if (names.size() < count) throw std::invalid_argument("regiongen: too few street names");
    // Cuts the list when the plan has more fixed names than the region has streets.
    names.resize(count);
    return names;
}

void Builder::Houses(Street& street, const TownPlan& town, bool horizontal) {
    // A pair of houses in every fifth block, odd numbers on the left, even on the right,
    // 12 m off the street's line.
    for (size_t b = 2; b + 1 < street.line.size(); b += 5) {
        // Blocks 2, 7, 12 and so on, counted from the street's start; Pois avoids the blocks with
        // b % 5 == 2 for this reason. The smallest town has 8 streets each way and so 9 blocks a
        // street, which gives blocks 2 and 7 and four houses.
        const P a = street.line[b], c = street.line[b + 1];
        const P mid{(a.x + c.x) / 2, (a.y + c.y) / 2};
        // Left is as seen along the way's direction: north of an eastbound street, west of a
        // northbound one. The 10 m along the street set the two houses of a pair apart instead of
        // opposite each other.
        const P left = horizontal ? P{mid.x - 10, mid.y + 12} : P{mid.x - 12, mid.y - 10};
        const P right = horizontal ? P{mid.x + 10, mid.y - 12} : P{mid.x + 12, mid.y + 10};
        for (int side = 0; side < 2; ++side) {
            const P at = side == 0 ? left : right;
            int& next = side == 0 ? street.nextOdd : street.nextEven;
            const std::string number = std::to_string(next);
            next += 2;
            FreeNode(at, {{"addr:city", town.name},
                          {"addr:housenumber", number},
                          {"addr:postcode", town.postcode},
                          {"addr:street", street.name}});
            street.houses.push_back({number, at});
            ++counts.addresses;
        }
    }
}

// Two more houses in the street's last block, with the odd numbers between them
// interpolated.
void Builder::Interpolation(Street& street, const TownPlan& town) {
    const P a = street.line[street.line.size() - 2], c = street.line.back();
    std::vector<int64_t> refs;
    for (int i = 0; i < 2; ++i) {
        // The houses stand at one and three quarters of the block, 12 m north of the line. That is
        // the left side of a horizontal street, the only kind this is called for.
        const P at{a.x + (c.x - a.x) * (1 + 2 * i) / 4, a.y + 12};
        const std::string number = std::to_string(street.nextOdd);
        // The first house moves the counter by 8, leaving three odd numbers for the interpolation.
        // In a street whose next odd number is 5 the ends get 5 and 13, the way stands for 7, 9
        // and 11, and the next house gets 15.
        street.nextOdd += i == 0 ? 8 : 2;
        refs.push_back(FreeNode(at, {{"addr:city", town.name},
                                     {"addr:housenumber", number},
                                     {"addr:postcode", town.postcode},
                                     {"addr:street", street.name}}));
        street.houses.push_back({number, at});
        ++counts.addresses;
    }
    AddWay(refs, {{"addr:interpolation", "odd"}, {"addr:street", street.name}});
}

TownLayout Builder::Town(const TownPlan& town, P off, std::vector<std::string>& names, bool first) {
    TownLayout t;
    t.plan = &town;
    // Half the streets run each way, so an odd count loses one. Region makes the same cut when it
    // counts the names it needs.
    const int n = town.streets / 2;
    // The distance between parallel streets must be at least 60 m. For 16 streets n is 8: 600 m
    // gives 600 / 9 = 66 and passes, 500 m gives 55 and throws.
    if (town.size / (n + 1) < 60) throw std::invalid_argument("regiongen: town " + town.name + " too small for its streets");
    t.left = off.x + town.cx - town.size / 2;
    t.bottom = off.y + town.cy - town.size / 2;
    for (int k = 0; k < n; ++k) {
        // Each position is worked out from the town's edge, multiplying before dividing, so the
        // rounding does not add up from street to street.
        t.hy.push_back(t.bottom + (k + 1) * town.size / (n + 1));
        t.vx.push_back(t.left + (k + 1) * town.size / (n + 1));
    }
    for (int dir = 0; dir < 2; ++dir) {
        for (int k = 0; k < n; ++k) {
            Street s;
            // Names are used up from the back of the shared list, which Region has reversed. The
            // fixed names thus go to the first town, horizontal streets first, in the order of the
            // description.
            s.name = names.back();
            names.pop_back();
            if (dir == 0) {
                // The line holds both town edges and each crossing. The vertical streets name the
                // same points, and RoadNode then makes them one node, so the grid is connected at
                // its crossings.
                s.line.push_back({t.left, t.hy[k]});
                for (int64_t x : t.vx) s.line.push_back({x, t.hy[k]});
                s.line.push_back({t.left + town.size, t.hy[k]});
            } else {
                s.line.push_back({t.vx[k], t.bottom});
                for (int64_t y : t.hy) s.line.push_back({t.vx[k], y});
                s.line.push_back({t.vx[k], t.bottom + town.size});
            }
            osmxml::Tags tags;
            if (dir == 0 && k == n / 2) {
                tags = {{"highway", "primary"}, {"maxspeed", "50"}, {"ref", plan_.mainRoadRef}};
            } else if (dir == 1 && k == n / 2) {
                tags = {{"highway", "tertiary"}, {"maxspeed", "50"}};
            } else if (first && dir == 0 && k == n / 2 + 1) {
                tags = {{"highway", "pedestrian"}, {"maxspeed", "walk"}};
            } else {
                tags = {{"highway", "residential"}, {"maxspeed", "30"}};
                // Streets 3, 8, 13 and so on of each direction, unless one of the cases above took
                // them. The way's order makes them one-way to the east or to the north.
                if (k % 5 == 3) tags.push_back({"oneway", "yes"});
            }
            tags.push_back({"name", s.name});
            // The name was added last; sorting puts the tags back in key order.
            std::sort(tags.begin(), tags.end());
            // A step of 0 adds no nodes, so the street's line and the way's nodes match one to
            // one.
            s.way = Road(s.line, 0, tags);
            Houses(s, town, dir == 0);
            if (first && dir == 0 && k == 0) Interpolation(s, town);
            t.streets.push_back(std::move(s));
            ++counts.streets;
        }
    }
    return t;
}

void Builder::Pois(TownLayout& layout, SplitMix& rng, int streetsOfTown) {
    for (const PoiPlan& poi : plan_.pois) {
        // The plan's count is meant for a town of 40 streets: 5 in a town of 20 gives 5 * 20 / 40
        // = 2. A small town still gets one of each kind.
        const int count = std::max(1, poi.count * streetsOfTown / 40);
        for (int i = 0; i < count; ++i) {
            Street& s = layout.streets[static_cast<size_t>(rng.Below(static_cast<int64_t>(layout.streets.size())))];
            // Blocks without houses: b % 5 != 2.
            size_t b = static_cast<size_t>(rng.Below(static_cast<int64_t>(s.line.size() - 1)));
            // A block with houses is passed over for the next one. If that runs off the street's
            // end, the line below goes back to block 0, which never has the pair of houses.
            if (b % 5 == 2) ++b;
            if (b + 1 >= s.line.size()) b = 0;
            const P a = s.line[b], c = s.line[b + 1];
            const bool horizontal = a.y == c.y;
            // Keeps the place at least 20 m from both crossings: in a block of 66 m the draw is 0
            // to 25 and the distance 20 to 45. One of the two differences is zero, so their sum is
            // the block's length. The lower limit of 1 keeps the draw's divisor positive.
            const int64_t along = 20 + rng.Below(std::max<int64_t>(1, std::abs(c.x - a.x) + std::abs(c.y - a.y) - 40));
            const P base = horizontal ? P{a.x + along, a.y} : P{a.x, a.y + along};
            const bool left = rng.Below(2) == 0;
            // 18 m off the line, where houses have 12. Left and right mean the same sides as in
            // Houses, so odd numbers stay on the left.
            const P at = horizontal ? P{base.x, base.y + (left ? 18 : -18)} : P{base.x + (left ? -18 : 18), base.y};
            int& next = left ? s.nextOdd : s.nextEven;
            const std::string number = std::to_string(next);
            next += 2;
            const std::string name = poi.name + " " + plan_.poiNames[static_cast<size_t>(rng.Below(static_cast<int64_t>(plan_.poiNames.size())))];
            char phone[16];
            // Padded to five digits, so a draw of 42 gives "00042".
            std::snprintf(phone, sizeof phone, "%05lld", static_cast<long long>(rng.Below(100000)));
            const std::string phoneText = plan_.phonePrefix + " " + phone;
            FreeNode(at, {{"addr:city", layout.plan->name},
                          {"addr:housenumber", number},
                          {"addr:postcode", layout.plan->postcode},
                          {"addr:street", s.name},
                          {poi.key, poi.value},
                          {"name", name},
                          {"phone", phoneText}});
            s.houses.push_back({number, at});
            ++counts.pois;
            ++counts.addresses;
            if (manifestOn_)
                manifest << "poi\t" << poi.kind << "\t" << name << "\t" << s.name << " " << number << "\t" << Where(at) << "\n";
        }
    }
}


void Builder::Region(int gx, int gy, int scale, bool writeManifest) {
    manifestOn_ = writeManifest;
    // The layouts belong to one region. The road nodes are kept on purpose: the next region finds
    // the nodes on the common edge there and connects to them.
    towns_.clear();
    const P off{gx * plan_.width, gy * plan_.height};
    // The cell number gy * 64 + gx differs for each cell because the scale is at most 64, so each
    // region has its own sequence. Cell 0 starts from the plan's seed itself.
    SplitMix rng{plan_.seed ^ (static_cast<uint64_t>(gy * 64 + gx) * 0x2545F4914F6CDD1Dull)};
    auto at = [&](int64_t x, int64_t y) { return P{off.x + x, off.y + y}; };

    size_t streetCount = 0;
    for (const auto& t : plan_.towns) streetCount += static_cast<size_t>(t.streets / 2 * 2);
    std::vector<std::string> names = StreetNames(rng, streetCount);
    // Town takes names from the back, so this makes it hand them out in StreetNames' order.
    std::reverse(names.begin(), names.end());

    // Administrative areas first: country and state over the whole box.
    const int64_t box = Box(off.x, off.y, off.x + plan_.width, off.y + plan_.height, {{"boundary", "administrative"}});
    Boundary(box, 2, plan_.country, {{"ISO3166-1", plan_.countryCode}, {"country_number", plan_.countryNumber}});
    Boundary(box, 4, plan_.state);

    for (size_t i = 0; i < plan_.towns.size(); ++i) {
        const TownPlan& town = plan_.towns[i];
        // Only the first town gets the pedestrian street and the interpolated numbers.
        towns_.push_back(Town(town, off, names, i == 0));
        TownLayout& t = towns_.back();
        const int64_t margin = 300;
        const int64_t x0 = t.left - margin, y0 = t.bottom - margin;
        const int64_t x1 = t.left + town.size + margin, y1 = t.bottom + town.size + margin;
        Boundary(Box(x0, y0, x1, y1, {{"boundary", "administrative"}}), 8, town.name,
                 {{"addr:postcode", town.postcode}});
        // Two districts: south and north halves, or west and east ones.
        for (size_t d = 0; d < town.districts.size() && d < 2; ++d) {
            // Towns with an even index are cut into north and south, the others into west and
            // east. The first district is the north or the west half.
            const bool northSouth = i % 2 == 0;
            const int64_t mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
            const int64_t w = northSouth ? Box(x0, d == 0 ? my : y0, x1, d == 0 ? y1 : my, {{"boundary", "administrative"}})
                                         : Box(d == 0 ? x0 : mx, y0, d == 0 ? mx : x1, y1, {{"boundary", "administrative"}});
            Boundary(w, 9, town.name + "-" + town.districts[d]);
        }
        FreeNode(at(town.cx, town.cy), {{"name", town.name}, {"place", town.kind}, {"population", std::to_string(town.population)}});
        // A park in a block of the town.
        Box(t.vx[1] + 15, t.hy[1] + 15, t.vx[2] - 15, t.hy[2] - 15, {{"leisure", "park"}, {"name", "Stadtpark " + town.name}});
        if (writeManifest) {
            manifest << "town\t" << town.name << "\t" << town.postcode << "\t" << Where(at(town.cx, town.cy)) << "\n";
            for (const Street& s : t.streets) {
                manifest << "street\t" << town.name << "\t" << s.name << "\n";
                // The first, middle and last house: of four houses, entries 0, 2 and 3. The list
                // cannot be empty, as a town has at least 16 streets. Pois has not run yet, so
                // these lines never show the address of a point of interest.
                const size_t picks[3] = {0, s.houses.size() / 2, s.houses.size() - 1};
                for (size_t p : picks)
                    manifest << "address\t" << town.name << "\t" << s.name << "\t" << s.houses[p].number << "\t"
                             << Where(s.houses[p].at) << "\n";
            }
        }
    }
    for (size_t i = 0; i < towns_.size(); ++i) Pois(towns_[i], rng, plan_.towns[i].streets);

    // Turn restrictions: a left turn forbidden in the first town, straight on only in the second.
    if (towns_.size() >= 2) {
        // The fixed indexes below reach up to 6. They exist because ParseRegion asks for 16
        // streets or more, which gives at least 8 each way.
        const TownLayout& a = towns_[0];
        const size_t n = a.hy.size();
        const Street& fromA = a.streets[n + 6];  // vertical, northbound
        const Street& toA = a.streets[6];        // horizontal; west of the crossing is a left turn
        // The town's streets already made a node at this crossing, so this looks it up instead of
        // adding one, and the restriction refers to the node both ways pass through.
        const int64_t viaA = RoadNode({a.vx[6], a.hy[6]});
        AddRelation({{"way", fromA.way, "from"}, {"node", viaA, "via"}, {"way", toA.way, "to"}},
                    {{"restriction", "no_left_turn"}, {"type", "restriction"}});
        const TownLayout& b = towns_[1];
        const size_t m = b.hy.size();
        const Street& fromB = b.streets[m + 4];
        const int64_t viaB = RoadNode({b.vx[4], b.hy[2]});
        // From and to are the same way, since going straight on stays in the same street.
        AddRelation({{"way", fromB.way, "from"}, {"node", viaB, "via"}, {"way", fromB.way, "to"}},
                    {{"restriction", "only_straight_on"}, {"type", "restriction"}});
        if (writeManifest) {
            manifest << "restriction\tno_left_turn\t" << a.plan->name << "\t" << fromA.name << "\t" << toA.name << "\t"
                     << Where({a.vx[6], a.hy[6]}) << "\n";
            manifest << "restriction\tonly_straight_on\t" << b.plan->name << "\t" << fromB.name << "\t" << fromB.name << "\t"
                     << Where({b.vx[4], b.hy[2]}) << "\n";
        }
    }

    // The main road between the first two towns through a roundabout with four exits.
    if (towns_.size() >= 2) {
        const TownLayout& a = towns_[0];
        const TownLayout& b = towns_[1];
        // The ends of the two primary streets that face each other, east end of the first town and
        // west end of the second. They are the last and the first point of those streets, so the
        // main road joins them there.
        const P aEnd{a.left + a.plan->size, a.hy[a.hy.size() / 2]};
        const P bEnd{b.left, b.hy[b.hy.size() / 2]};
        const P c{(aEnd.x + bEnd.x) / 2, (aEnd.y + bEnd.y) / 2};
        const int64_t r = 40;
        std::vector<int64_t> ring;
        P exits[4];
        for (int k = 0; k < 12; ++k) {
            // Twelve points 30 degrees apart, anticlockwise from the east; at k = 1 the x offset
            // is 40 * 866 / 1000 = 34 m. Points 0, 3, 6 and 9 become the exits east, north, west
            // and south, and the approach roads meet the ring by naming the same points.
            const P p{c.x + r * kCos30[k] / 1000, c.y + r * Sin30(k) / 1000};
            ring.push_back(RoadNode(p));
            if (k % 3 == 0) exits[k / 3] = p;
        }
        ring.push_back(ring.front());
        AddWay(ring, {{"highway", "primary"}, {"junction", "roundabout"}, {"maxspeed", "50"}, {"ref", plan_.mainRoadRef}});
        const osmxml::Tags main = {{"highway", "primary"}, {"maxspeed", "100"}, {"ref", plan_.mainRoadRef}};
        std::vector<int64_t> westIds, eastIds;
        Road({aEnd, exits[2]}, 250, main, &westIds);
        Road({exits[0], bEnd}, 250, main, &eastIds);
        // Speed cameras on the main road outside the towns.
        for (const auto* ids : {&westIds, &eastIds}) {
            if (ids->size() > 4) {
                // The middle node of the approach, index 2 of 5. Shorter approaches get no camera,
                // so it does not land on an end shared with the ring or the town.
                osmxml::Node& n = NodeById((*ids)[ids->size() / 2]);
                n.tags = {{"highway", "speed_camera"}, {"maxspeed", "100"}};
                ++counts.pois;
                if (writeManifest) manifest << "poi\tspeed_camera\t\t" << plan_.mainRoadRef << "\t" << osmxml::FormatDegrees7(n.lat7) << "\t" << osmxml::FormatDegrees7(n.lon7) << "\n";
            }
        }
        std::string northTo = "";
        if (towns_.size() >= 3) {
            const TownLayout& v = towns_[2];
            const P vEnd{v.vx[v.vx.size() / 2], v.bottom};
            // Three straight legs: north to half the distance, across to the town's middle street,
            // then north to its southern end.
            Road({exits[1], {exits[1].x, (exits[1].y + vEnd.y) / 2}, {vEnd.x, (exits[1].y + vEnd.y) / 2}, vEnd}, 250,
                 {{"highway", "secondary"}, {"maxspeed", "70"}, {"ref", "K 7311"}});
            northTo = v.plan->name;
        }
        const P southEnd{exits[3].x, plan_.motorwayY + off.y + 1500};
        Road({exits[3], southEnd}, 250, {{"highway", "tertiary"}, {"maxspeed", "50"}, {"name", "Industriestraße"}});
        if (writeManifest) {
            const char* dirs[4] = {"east", "north", "west", "south"};
            // Same order as the exits: east, north, west, south.
            const std::string to[4] = {b.plan->name, northTo, a.plan->name, "Industriestraße"};
            for (int k = 0; k < 4; ++k)
                manifest << "roundabout-exit\t" << k + 1 << "\t" << dirs[k] << "\t" << to[k] << "\t" << Where(exits[k]) << "\n";
        }
    }

    // The motorway: two carriageways, a junction towards each of the first two towns.
    {
        const int64_t y0 = off.y + plan_.motorwayY, y1 = y0 + 30;
        // The carriageways need a node wherever something joins them, because roads connect only
        // at equal points. The set sorts the positions and drops repeats.
        std::set<int64_t> xs;
        for (int64_t x = 0; x <= plan_.width; x += 1000) xs.insert(off.x + x);
        // The region's right edge, also when the width is no multiple of 1000. The next region
        // begins its motorway at this same point, so the row becomes one road.
        xs.insert(off.x + plan_.width);
        // The place where the motorway between the rows of the grid meets both carriageways.
        xs.insert(off.x + 600);
        std::vector<int64_t> jx;
        for (size_t i = 0; i < 2 && i < towns_.size(); ++i) {
            const TownLayout& t = towns_[i];
            jx.push_back(t.vx[t.vx.size() / 2]);
            // The slip roads leave and enter 300 m on either side of the junction.
            xs.insert(jx.back() - 300);
            xs.insert(jx.back() + 300);
        }
        std::vector<P> east, west;
        // The way's order is its direction of travel: the southern carriageway runs east, the
        // northern one is filled backwards to run west, as for traffic on the right.
        for (int64_t x : xs) east.push_back({x, y0});
        for (auto it = xs.rbegin(); it != xs.rend(); ++it) west.push_back({*it, y1});
        const osmxml::Tags mw = {{"highway", "motorway"}, {"maxspeed", "120"}, {"oneway", "yes"}, {"ref", plan_.motorwayRef}};
        Road(east, 0, mw);
        Road(west, 0, mw);
        for (size_t i = 0; i < jx.size(); ++i) {
            const TownLayout& t = towns_[i];
            const int64_t x = jx[i];
            // The connector runs from a point 70 m north of the northern carriageway to the
            // southern end of the town's middle street. The four slip roads all meet at its foot.
            const P top{x, t.bottom}, foot{x, y1 + 70};
            const std::string connectorRef = "K " + std::to_string(7310 + 2 * i);
            Road({foot, top}, 250, {{"highway", "secondary"}, {"maxspeed", "70"}, {"ref", connectorRef}});
            const std::string& ref = plan_.junctionRefs[i];
            // Each exit lies 300 m before the junction in its own direction of travel, so the
            // eastbound one is on the west side.
            const P exitE{x - 300, y0}, exitW{x + 300, y1};
            // The node was made with the carriageway above, so this tags a point on the motorway
            // itself.
            NodeById(RoadNode(exitE)).tags = {{"highway", "motorway_junction"}, {"name", t.plan->name}, {"ref", ref}};
            NodeById(RoadNode(exitW)).tags = {{"highway", "motorway_junction"}, {"name", t.plan->name}, {"ref", ref}};
            const std::string other = towns_[1 - i].plan->name;
            auto slip = [&](std::vector<P> pts, const std::string& dest, const std::string& destRef, const std::string& lanes) {
                Road(pts, 0, {{"destination", dest}, {"destination:ref", destRef}, {"highway", "motorway_link"},
                              {"maxspeed", "60"}, {"oneway", "yes"}, {"turn:lanes", lanes}});
            };
            slip({exitE, {x - 150, y0 + 60}, foot}, t.plan->name, connectorRef, "left|right");
            slip({exitW, {x + 150, y1 + 50}, foot}, t.plan->name, connectorRef, "left|right");
            // The entry roads. Eastbound names the second town from the first junction, westbound
            // names the first town from the second; the other two entries have an empty
            // destination.
            slip({foot, {x + 150, y0 + 40}, {x + 300, y0}}, i == 0 ? other : "", plan_.motorwayRef, "through");
            slip({foot, {x - 150, y1 + 40}, {x - 300, y1}}, i == 1 ? other : "", plan_.motorwayRef, "through");
            if (writeManifest)
                for (const P& e : {exitE, exitW})
                    manifest << "motorway-exit\t" << plan_.motorwayRef << "\t" << ref << "\t" << t.plan->name << "\t"
                             << "destination=" << t.plan->name << "\tdestination:ref=" << connectorRef << "\tturn:lanes=left|right\t"
                             << Where(e) << "\n";
        }
        // The rows of the grid are joined by a motorway at x = 600.
        if (gy + 1 < scale)
            Road({{off.x + 600, y0}, {off.x + 600, y1}, {off.x + 600, y0 + plan_.height}}, 1000,
                 {{"highway", "motorway"}, {"maxspeed", "120"}, {"oneway", "no"}, {"ref", "A 7"}});
    }

    // Waters and land.
    {
        // A node every 500 m from the southern edge, each moved by -200 to 200 m from the river's
        // line. Being free nodes, they do not connect the river to a road it crosses.
        std::vector<int64_t> refs;
        for (int64_t y = 0; y <= plan_.height; y += 500)
            refs.push_back(FreeNode(at(plan_.riverX + rng.Below(401) - 200, y), {}));
        AddWay(refs, {{"name", plan_.river}, {"waterway", "river"}});
        std::vector<P> lake;
        for (int k = 0; k < 12; ++k)
            lake.push_back(at(plan_.lakeX + plan_.lakeRadius * kCos30[k] / 1000, plan_.lakeY + plan_.lakeRadius * Sin30(k) / 1000));
        Ring(lake, {{"name", plan_.lake}, {"natural", "water"}});
        // The four numbers are the west, south, east and north edges, in metres from the region's
        // own corner.
        Box(off.x + plan_.forest[0], off.y + plan_.forest[1], off.x + plan_.forest[2], off.y + plan_.forest[3], {{"landuse", "forest"}});
        Box(off.x + plan_.farmland[0], off.y + plan_.farmland[1], off.x + plan_.farmland[2], off.y + plan_.farmland[3], {{"landuse", "farmland"}});
    }
}

}  // namespace

// Lines of the description that only the map compiler reads.
const std::set<std::string> kMapKeys = {"map-name", "map-id", "produced", "provider", "coord", "time-zone"};

// Stops at the first line it cannot use and gives file, line number and reason. The plan is filled
// as the lines are read, so after a false it may be half filled.
bool ParseRegion(const std::string& text, const std::string& file, RegionPlan& plan, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& message) {
        error = file + ":" + std::to_string(lineNo) + ": " + message;
        return false;
    };
    bool haveOrigin = false, haveScale = false, haveSize = false;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> w = Words(line);
        if (w.empty() || w[0][0] == '#') continue;
        const std::string& key = w[0];
        // The count includes the key itself, so a "size" line with two numbers has 3 words.
        auto need = [&](size_t n) { return w.size() == n; };
        int64_t a = 0, b = 0, c = 0, d = 0;
        if (kMapKeys.count(key) != 0) continue;  // the map compiler's lines
        // The branches test a line's form together with its key, so a known key with a wrong word
        // count or a bad number falls through to the "cannot read" message. A repeated line
        // replaces the earlier value, except for towns and points of interest, which add up.
        if (key == "seed" && need(2) && ToInt(w[1], a)) {
            plan.seed = static_cast<uint64_t>(a);
        } else if (key == "origin" && need(3) && ToDegrees7(w[1], plan.originLat7) && ToDegrees7(w[2], plan.originLon7)) {
            // The parser above lets 180 degrees through; 900000000 is 90 degrees in units of 1e-7.
            haveOrigin = plan.originLat7 >= -900000000 && plan.originLat7 <= 900000000;
            if (!haveOrigin) return fail("origin outside +-90 degrees");
        } else if (key == "metres-per-degree" && need(3) && ToInt(w[1], a) && ToInt(w[2], b) && a > 0 && b > 0) {
            plan.metresPerDegreeLat = a;
            plan.metresPerDegreeLon = b;
            haveScale = true;
        } else if (key == "size" && need(3) && ToInt(w[1], a) && ToInt(w[2], b) && a > 0 && b > 0 && a <= 100000 && b <= 100000) {
            plan.width = a;
            plan.height = b;
            haveSize = true;
        } else if (key == "country" && need(4)) {
            plan.country = w[1];
            plan.countryNumber = w[2];
            plan.countryCode = w[3];
        } else if (key == "state" && need(2)) {
            plan.state = w[1];
        } else if (key == "motorway" && need(6) && ToInt(w[3], a)) {
            plan.motorwayRef = w[1] + " " + w[2];
            plan.motorwayY = a;
            plan.junctionRefs[0] = w[4];
            plan.junctionRefs[1] = w[5];
        } else if (key == "mainroad" && need(3)) {
            plan.mainRoadRef = w[1] + " " + w[2];
        } else if (key == "town" && need(10) && ToInt(w[3], a) && ToInt(w[4], b) && ToInt(w[5], c) && ToInt(w[6], d)) {
            TownPlan t;
            t.kind = w[1];
            t.name = w[2];
            t.cx = a;
            t.cy = b;
            t.size = c;
            t.streets = static_cast<int>(d);
            t.postcode = w[7];
            if (!ToInt(w[8], t.population)) return fail("bad population");
            t.districts = SplitBars(w[9]);
            // Region counts on the 16: its turn restrictions use the seventh street of a
            // direction, and its manifest needs houses in each street.
            if (t.streets < 16 || t.streets > 400 || t.size < 500) return fail("town needs 16-400 streets and 500 m");
            plan.towns.push_back(std::move(t));
        } else if (key == "streets-fixed" && need(2)) {
            plan.fixedStreets = SplitBars(w[1]);
        } else if (key == "streets-stems" && need(2)) {
            plan.stems = SplitBars(w[1]);
        } else if (key == "streets-endings" && need(2)) {
            plan.endings = SplitBars(w[1]);
        } else if (key == "poi" && need(5) && ToInt(w[3], a) && w[2].find('=') != std::string::npos && a > 0 && a < 1000) {
            // Cut at the first equals sign: "amenity=cafe" gives the key "amenity" and the value
            // "cafe".
            const size_t eq = w[2].find('=');
            plan.pois.push_back({w[1], w[2].substr(0, eq), w[2].substr(eq + 1), w[4], static_cast<int>(a)});
        } else if (key == "poi-names" && need(2)) {
            plan.poiNames = SplitBars(w[1]);
        } else if (key == "phone-prefix" && need(3)) {
            plan.phonePrefix = w[1] + " " + w[2];
        } else if (key == "river" && need(3) && ToInt(w[2], a)) {
            plan.river = w[1];
            plan.riverX = a;
        } else if (key == "lake" && need(5) && ToInt(w[2], a) && ToInt(w[3], b) && ToInt(w[4], c)) {
            plan.lake = w[1];
            plan.lakeX = a;
            plan.lakeY = b;
            plan.lakeRadius = c;
        } else if ((key == "forest" || key == "farmland") && need(5)) {
            int64_t* box = key == "forest" ? plan.forest : plan.farmland;
            for (int i = 0; i < 4; ++i)
                if (!ToInt(w[static_cast<size_t>(i) + 1], box[i])) return fail("bad " + key + " box");
        } else {
            return fail("cannot read \"" + key + "\" line");
        }
    }
    // What is missing from the whole description is reported one line past its last line.
    ++lineNo;
    if (!haveOrigin || !haveScale || !haveSize) return fail("origin, metres-per-degree and size are needed");
    if (plan.towns.size() < 3) return fail("three towns are needed");
    if (plan.pois.empty() || plan.poiNames.empty()) return fail("points of interest are needed");
    return true;
}

Region Generate(const RegionPlan& plan, int scale) {
    // The upper limit belongs to the cell number in Region, which leaves 64 places for the column.
    if (scale < 1 || scale > 64) throw std::invalid_argument("regiongen: scale must be 1-64");
    Builder builder(plan);
    for (int gy = 0; gy < scale; ++gy)
        for (int gx = 0; gx < scale; ++gx) builder.Region(gx, gy, scale, gx == 0 && gy == 0);
    Region region;
    // The document is moved out of the builder, so the sizes below are read from its new place.
    region.doc = std::move(builder.doc);
    region.doc.bounds.present = true;
    region.doc.bounds.minLat7 = plan.originLat7;
    region.doc.bounds.minLon7 = plan.originLon7;
    // The bounds cover the whole grid: scale regions up and across from the origin, with the same
    // rounding as the nodes.
    region.doc.bounds.maxLat7 = static_cast<int32_t>(plan.originLat7 + DivRound(scale * plan.height * 10000000, plan.metresPerDegreeLat));
    region.doc.bounds.maxLon7 = static_cast<int32_t>(plan.originLon7 + DivRound(scale * plan.width * 10000000, plan.metresPerDegreeLon));
    region.manifest = builder.manifest.str();
    region.counts = builder.counts;
    // Streets, addresses and points of interest were counted while building; these three totals
    // come from the finished lists.
    region.counts.nodes = region.doc.nodes.size();
    region.counts.ways = region.doc.ways.size();
    region.counts.relations = region.doc.relations.size();
    return region;
}

}  // namespace regiongen
