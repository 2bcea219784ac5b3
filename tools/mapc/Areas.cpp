/*
 * Gathers boundaries, places and address tags while the map data streams in, then turns them into
 * the nested areas that give a point its municipality and postal code. The AreaSource handlers
 * only record, because rings can be joined only once the ways and the node table are complete;
 * BuildAreas does the rest afterwards. It puts countries first in the model, then states,
 * municipalities and districts, and later steps lean on that order: index 0 is a country and
 * serves as the answer when a search finds nothing. Parents are indexes into the same vector, so
 * they are linked after the last area is added.
 */
#include "tools/mapc/Areas.h"

#include <algorithm>
#include <cmath>

namespace mapc {

namespace {

constexpr size_t kMaxCheckedRingPoints = 20000;  // above this the crossing check is skipped

const std::string* Tag(const osmxml::Tags& tags, const char* key) { return osmxml::FindTag(tags, key); }

int PlaceRank(const std::string& kind) {
    if (kind == "city") return 4;
    if (kind == "town") return 3;
    if (kind == "village") return 2;
    return 1;
}

// Matches the exact text, so "6" or "8;9" is refused and level keeps its value; OnRelation then
// drops the relation.
bool ParseLevel(const std::string& text, int& level) {
    if (text == "2" || text == "4" || text == "8" || text == "9" || text == "10") {
        level = std::stoi(text);
        return true;
    }
    return false;
}

// The first of the keys the tags carry.
std::string FirstTag(const osmxml::Tags& tags, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (const std::string* v = Tag(tags, key); v != nullptr && !v->empty()) return *v;
    return {};
}

int Sign(__int128 v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// Positive when c lies left of the line from a to b, with longitude as x and latitude as y, and
// zero when the three are in line. The arithmetic is whole-number, so OnSegment can test for
// exactly zero.
__int128 Cross(MicroPoint a, MicroPoint b, MicroPoint c) {
    return static_cast<__int128>(b.lon - a.lon) * (c.lat - a.lat) - static_cast<__int128>(b.lat - a.lat) * (c.lon - a.lon);
}

// A zero cross product holds along the whole endless line, so the box test is needed to keep p
// between a and b.
bool OnSegment(MicroPoint a, MicroPoint b, MicroPoint p) {
    return Cross(a, b, p) == 0 && std::min(a.lon, b.lon) <= p.lon && p.lon <= std::max(a.lon, b.lon) &&
           std::min(a.lat, b.lat) <= p.lat && p.lat <= std::max(a.lat, b.lat);
}

// Proper crossings only: the edges cross at a point inside both.
bool Crosses(MicroPoint a, MicroPoint b, MicroPoint c, MicroPoint d) {
    // A touching end or edges in one line give a sign of 0, which makes a product 0 and not
    // negative, so neither counts as a crossing.
    const int d1 = Sign(Cross(c, d, a)), d2 = Sign(Cross(c, d, b));
    const int d3 = Sign(Cross(a, b, c)), d4 = Sign(Cross(a, b, d));
    return d1 * d2 < 0 && d3 * d4 < 0;
}

// Shoelace sum over a closed ring; the absolute value makes the direction of the points
// irrelevant. The result is in squared coordinate units without correction for latitude, so it
// serves to compare sizes and is no figure in metres.
long double RingArea(const Ring& r) {
    long double sum = 0;
    for (size_t i = 0; i + 1 < r.size(); ++i)
        sum += static_cast<long double>(r[i].lon) * r[i + 1].lat - static_cast<long double>(r[i + 1].lon) * r[i].lat;
    return std::fabs(sum) / 2;
}

Ring BoxRing(MicroPoint low, MicroPoint high) {
    return {{low.lat, low.lon}, {low.lat, high.lon}, {high.lat, high.lon}, {high.lat, low.lon}, {low.lat, low.lon}};
}

// Starts from an inverted box, so the first point sets both corners. Smallest tests this box
// before the rings, so it has to be computed again whenever the rings of an area are replaced.
void Bound(Area& a) {
    a.low = {900000000, 1800000000};
    a.high = {-900000000, -1800000000};
    for (const Ring& r : a.rings)
        for (const MicroPoint& p : r) {
            a.low = {std::min(a.low.lat, p.lat), std::min(a.low.lon, p.lon)};
            a.high = {std::max(a.high.lat, p.lat), std::max(a.high.lon, p.lon)};
        }
}

}  // namespace

// Casts a ray east from p and flips the answer at each edge it meets. A point within an inner ring
// flips once for that ring and once for the outer one, and ends outside. A point on an edge
// returns at once, so neighbours sharing a border both contain it.
bool InsideRings(const std::vector<Ring>& rings, MicroPoint p) {
    bool inside = false;
    for (const Ring& r : rings) {
        for (size_t i = 0; i + 1 < r.size(); ++i) {
            const MicroPoint a = r[i], b = r[i + 1];
            if (OnSegment(a, b, p)) return true;
            // Counts an end at p's own latitude as below, so a corner is met once: with p at 5,
            // the edge from 0 to 5 is passed over and the edge from 5 to 10 counts. Level edges
            // drop out too, so the latitude difference is not zero below.
            if ((a.lat > p.lat) != (b.lat > p.lat)) {
                // The crossing's longitude against p's, without division.
                const __int128 lhs = static_cast<__int128>(p.lon - a.lon) * (b.lat - a.lat);
                const __int128 rhs = static_cast<__int128>(b.lon - a.lon) * (p.lat - a.lat);
                // Both sides were multiplied by the latitude difference, so the comparison turns
                // round for a falling edge. For an edge from lat 0, lon 0 to lat 10, lon 10 and p
                // at lat 5, lon 2, lhs is 20 and rhs is 50: p lies west of the crossing and the
                // answer flips.
                if ((b.lat > a.lat) ? lhs < rhs : lhs > rhs) inside = !inside;
            }
        }
    }
    return inside;
}

bool SelfIntersects(const Ring& ring) {
    // The loops below compare pairs of edges, so the cost grows with the square of the ring. The
    // ring must not be empty, as the edge count is unsigned; AssembleRings passes rings of four
    // points or more.
    if (ring.size() > kMaxCheckedRingPoints) return false;
    const size_t n = ring.size() - 1;  // edges
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // the closing edge meets the first
            if (Crosses(ring[i], ring[i + 1], ring[j], ring[j + 1])) return true;
        }
    return false;
}

void AreaSource::OnNode(const osmxml::Node& node, size_t) {
    const MicroPoint p{ToMicro(node.lat7), ToMicro(node.lon7)};
    // Widened before the return for untagged nodes, so these count towards the extent that the
    // fallback areas cover.
    low = {std::min(low.lat, p.lat), std::min(low.lon, p.lon)};
    high = {std::max(high.lat, p.lat), std::max(high.lon, p.lon)};
    if (node.tags.empty()) return;
    const std::string* place = Tag(node.tags, "place");
    const std::string* name = Tag(node.tags, "name");
    if (place != nullptr && name != nullptr && !name->empty()) {
        Place pl{*name, PlaceRank(*place), 0, p, node.id, *place};
        if (const std::string* pop = Tag(node.tags, "population")) {
            int64_t v = 0;
            // A population that does not parse or is not positive stays 0, which FallbackName
            // ranks below known ones of the same rank.
            if (ParseId(*pop, v) && v > 0) pl.population = v;
        }
        places.push_back(pl);
    }
    if (const std::string* city = Tag(node.tags, "addr:city"); city != nullptr && !city->empty()) ++cities[*city];
    const std::string code = FirstTag(node.tags, {"addr:postcode", "postal_code"});
    if (!code.empty()) {
        addresses.push_back({p, code});
        nodePostcodes[node.id] = code;
    }
}

void AreaSource::OnWay(const osmxml::Way& way, size_t) {
    wayRefs[way.id] = way.refs;
    if (const std::string* city = Tag(way.tags, "addr:city"); city != nullptr && !city->empty()) ++cities[*city];
    const std::string code = FirstTag(way.tags, {"tiger:zip_left", "tiger:zip_right", "postal_code", "addr:postcode"});
    // TIGER lists several codes as "94607;94608" or "94607:94608": the first is the street's.
    if (!code.empty()) wayPostcodes[way.id] = code.substr(0, code.find_first_of(";:"));
}

void AreaSource::OnRelation(const osmxml::Relation& r, size_t line) {
    const std::string* boundary = Tag(r.tags, "boundary");
    if (boundary == nullptr) return;
    // Border lines (type=multilinestring) and the like carry the boundary tags too, but
    // enclose nothing.
    const std::string* type = Tag(r.tags, "type");
    if (type == nullptr || (*type != "boundary" && *type != "multipolygon")) return;
    Boundary b;
    b.id = r.id;
    b.line = line;
    b.members = r.members;
    b.name = FirstTag(r.tags, {"name"});
    b.postcode = FirstTag(r.tags, {"postal_code", "addr:postcode"});
    // An administrative boundary needs an accepted level and a postal one needs a code. The level
    // of a postal boundary stays 0, and BuildAreas tells the two apart by that.
    if (*boundary == "administrative") {
        const std::string* level = Tag(r.tags, "admin_level");
        if (level == nullptr || !ParseLevel(*level, b.level)) return;
    } else if (*boundary != "postal_code" || b.postcode.empty()) {
        return;
    }
    boundaries.push_back(std::move(b));
}

namespace {

// Joins the member ways of a boundary into closed rings. False (with a message) when nothing
// usable remains or a ring crosses itself.
bool AssembleRings(const AreaSource& source, const AreaSource::Boundary& b, const NodeTable& nodes,
                   const std::string& where, Diagnostics& diag, std::vector<Ring>& rings) {
    std::vector<std::vector<int64_t>> pieces;
    for (const osmxml::Member& m : b.members) {
        // Outer, inner and unmarked ways are treated alike, since the even-odd rule in InsideRings
        // works out the holes without the roles.
        if (m.type != "way" || (m.role != "outer" && m.role != "inner" && !m.role.empty())) continue;
        auto it = source.wayRefs.find(m.ref);
        if (it == source.wayRefs.end()) {
            diag.Warning(where + ": boundary " + std::to_string(b.id) + " names missing way " + std::to_string(m.ref));
            continue;
        }
        // One unknown node rules out the whole way, which is what lets nodes.at below look up the
        // chain without a further check.
        bool complete = it->second.size() >= 2;
        for (int64_t ref : it->second) complete = complete && nodes.count(ref) != 0;
        if (!complete) {
            diag.Warning(where + ": boundary " + std::to_string(b.id) + ": way " + std::to_string(m.ref) + " lacks nodes");
            continue;
        }
        pieces.push_back(it->second);
    }
    std::vector<bool> used(pieces.size(), false);
    for (size_t start = 0; start < pieces.size(); ++start) {
        if (used[start]) continue;
        used[start] = true;
        std::vector<int64_t> chain = pieces[start];
        // Grows the chain by matching end node ids, turning a piece round where needed. From
        // 1-2-3, the piece 5-4-3 is reversed and gives 1-2-3-4-5, then 5-1 closes it. Each pass
        // uses up a piece or closes the chain, so the loop ends; a way that is already closed
        // skips it.
        while (chain.front() != chain.back()) {
            bool grown = false;
            for (size_t k = 0; k < pieces.size() && !grown; ++k) {
                if (used[k]) continue;
                std::vector<int64_t> next = pieces[k];
                if (next.back() == chain.back()) std::reverse(next.begin(), next.end());
                if (next.front() != chain.back()) continue;
                chain.insert(chain.end(), next.begin() + 1, next.end());
                used[k] = grown = true;
            }
            if (!grown) {
                diag.Warning(where + ": boundary " + std::to_string(b.id) + ": unclosed ring closed");
                chain.push_back(chain.front());
            }
        }
        Ring ring;
        for (int64_t ref : chain) ring.push_back(nodes.at(ref));
        // A triangle takes four points with the closing one. An open way of two nodes became 1-2-1
        // above and is left out here.
        if (ring.size() < 4) continue;
        if (SelfIntersects(ring)) {
            diag.Warning(where + ": boundary " + std::to_string(b.id) + " crosses itself: dropped");
            // Rings gathered earlier may still be in the output, so the caller must discard them
            // on false.
            return false;
        }
        rings.push_back(std::move(ring));
    }
    if (rings.empty()) {
        diag.Warning(where + ": boundary " + std::to_string(b.id) + " has no ring: dropped");
        return false;
    }
    return true;
}

// A point of the area itself for its parent search: the centre of its box when inside,
// else its first point.
MicroPoint Representative(const Area& a) {
    // The centre of the box can fall outside a crescent or into a hole. The first ring point lies
    // on the border, which InsideRings accepts. The area must have at least one ring that is not
    // empty.
    const MicroPoint c{static_cast<int32_t>((static_cast<int64_t>(a.low.lat) + a.high.lat) / 2),
                       static_cast<int32_t>((static_cast<int64_t>(a.low.lon) + a.high.lon) / 2)};
    return InsideRings(a.rings, c) ? c : a.rings.front().front();
}

// Returns the index of the smallest area that pick accepts and that holds p, or -1. The box test
// comes first to spare the walk along the rings. With equal size and level the earlier area stays.
template <typename Pick>
int Smallest(const std::vector<Area>& areas, MicroPoint p, Pick pick) {
    int best = -1;
    for (size_t i = 0; i < areas.size(); ++i) {
        const Area& a = areas[i];
        if (!pick(a) || p.lat < a.low.lat || p.lat > a.high.lat || p.lon < a.low.lon || p.lon > a.high.lon) continue;
        if (!InsideRings(a.rings, p)) continue;
        // Of two equal areas (a state drawn with its country's border) the lower level wins.
        const Area* b = best < 0 ? nullptr : &areas[static_cast<size_t>(best)];
        if (b == nullptr || a.size < b->size || (a.size == b->size && a.level > b->level)) best = static_cast<int>(i);
    }
    return best;
}

// The fallback municipality's name: the most frequent addr:city, else the largest place,
// else the map's.
std::string FallbackName(const AreaSource& source, const MapDesc& desc) {
    std::string name;
    // Only a higher count replaces the name, so cities with equal counts resolve to the first in
    // the map's sorted order, whatever the order in the data.
    size_t best = 0;
    for (const auto& [city, count] : source.cities)
        if (count > best) best = count, name = city;
    if (!name.empty()) return name;
    const AreaSource::Place* top = nullptr;
    for (const AreaSource::Place& pl : source.places)
        if (top == nullptr || pl.rank > top->rank || (pl.rank == top->rank && pl.population > top->population)) top = &pl;
    return top != nullptr ? top->name : desc.mapName;
}

// How far a place node's district reaches from it, by kind; 0 for kinds that get none.
double VillageRadiusMetres(const std::string& kind) {
    if (kind == "town") return 1500;
    if (kind == "village" || kind == "suburb") return 800;
    if (kind == "hamlet") return 300;
    return 0;
}

// Towns, villages, hamlets and suburbs that are no area of their own become districts of
// their municipality: a box around the node inside the municipality's box, so the streets
// around them take their name and the city search finds them.
void AddVillages(AreaModel& model, const AreaSource& source, NameEncoder& names, const std::string& file, Diagnostics& diag) {
    constexpr double kMetresPerMicro = 0.1111949;
    // Limits the name check to areas that were there before this step, so districts added here do
    // not suppress a later node of the same name.
    const size_t known = model.areas.size();
    for (const AreaSource::Place& pl : source.places) {
        const double radius = VillageRadiusMetres(pl.kind);
        if (radius <= 0) continue;
        const std::string name = names.Encode(pl.name);
        bool own = false;
        for (size_t i = 0; i < known && !own; ++i)
            own = model.areas[i].level >= 8 && model.areas[i].name == name && InsideRings(model.areas[i].rings, pl.at);
        if (own) continue;
        // Locate stops at level 8 by default, so the level 10 districts added here are not found
        // as municipalities. The reference points into the vector that push_back below may move,
        // so it must not be used after that.
        const Area& municipality = model.areas[static_cast<size_t>(model.Locate(pl.at))];
        if (municipality.level < 8) {
            diag.Warning(file + ": place node " + std::to_string(pl.id) + " \"" + pl.name + "\" lies outside every municipality: no place");
            continue;
        }
        // A town's 1500 m gives 13489 micro-degrees of latitude. Degrees of longitude shrink away
        // from the equator, so at 60 degrees north the same reach takes 26979; the floor of 0.1
        // limits this widening near the poles to ten times.
        const auto dLat = static_cast<int32_t>(radius / kMetresPerMicro);
        const auto dLon = static_cast<int32_t>(radius / kMetresPerMicro / std::max(0.1, std::cos(pl.at.lat * 1e-6 * M_PI / 180)));
        const MicroPoint low{std::max(municipality.low.lat, pl.at.lat - dLat), std::max(municipality.low.lon, pl.at.lon - dLon)};
        const MicroPoint high{std::min(municipality.high.lat, pl.at.lat + dLat), std::min(municipality.high.lon, pl.at.lon + dLon)};
        // The node lies within the municipality's box, so nothing is left only when that box
        // itself has no height or width.
        if (low.lat >= high.lat || low.lon >= high.lon) continue;
        Area a;
        a.level = 10;
        a.name = name;
        a.rings = {BoxRing(low, high)};
        a.size = RingArea(a.rings.front());
        a.village = true;
        Bound(a);
        model.areas.push_back(std::move(a));
    }
}

// Parents: the smallest area of a higher rank that holds the area's own point.
void LinkParents(AreaModel& model) {
    for (Area& a : model.areas) {
        if (a.level == 2) continue;
        const int level = a.level;
        // Only strictly lower levels qualify, so an area is not its own parent and a walk up the
        // parents ends at a country. Where none holds the point, index 0, the first country,
        // stands in.
        const int parent = Smallest(model.areas, Representative(a), [level](const Area& c) { return c.level < level; });
        a.parent = parent >= 0 ? parent : 0;
    }
}

// A municipality without a code of its own takes the most frequent one of its addresses.
void FillPostcodes(AreaModel& model, const AreaSource& source, NameEncoder& names) {
    std::vector<std::map<std::string, size_t>> counts(model.areas.size());
    for (const AreaSource::Address& ad : source.addresses) ++counts[static_cast<size_t>(model.Locate(ad.at))][ad.postcode];
    for (size_t i = 0; i < model.areas.size(); ++i) {
        Area& a = model.areas[i];
        if (a.level != 8 || !a.postcode.empty()) continue;
        size_t best = 0;
        // Equal counts go to the code that sorts first: three addresses each for 94607 and 94608
        // give 94607.
        for (const auto& [code, count] : counts[i])
            if (count > best) best = count, a.postcode = names.Encode(code);
    }
}

}  // namespace

int AreaModel::Locate(MicroPoint p, int maxLevel) const {
    const int found = Smallest(areas, p, [maxLevel](const Area& a) { return a.level <= maxLevel; });
    return found >= 0 ? found : 0;
}

std::string AreaModel::PostcodeAt(MicroPoint p) const {
    const PostalArea* best = nullptr;
    for (const PostalArea& pa : postal)
        if (InsideRings(pa.rings, p) && (best == nullptr || pa.size < best->size)) best = &pa;
    if (best != nullptr) return best->code;
    // The located area can be a state or country when no municipality holds p, and FillPostcodes
    // serves level 8 only, so the code may be empty.
    return areas[static_cast<size_t>(Locate(p))].postcode;
}

AreaModel BuildAreas(const AreaSource& source, const NodeTable& nodes, const MapDesc& desc, NameEncoder& names,
                     const std::string& file, Diagnostics& diag) {
    AreaModel model;
    std::vector<Area> found;
    for (const AreaSource::Boundary& b : source.boundaries) {
        Area a;
        // A boundary dropped here does not count for the level checks below, so losing the only
        // country still brings in the fallback country.
        if (!AssembleRings(source, b, nodes, file + ":" + std::to_string(b.line), diag, a.rings)) continue;
        a.size = 0;
        for (const Ring& r : a.rings) a.size += RingArea(r);
        if (b.level == 0) {
            model.postal.push_back({names.Encode(b.postcode), std::move(a.rings), a.size});
            continue;
        }
        a.level = b.level;
        a.name = names.Encode(b.name);
        a.postcode = names.Encode(b.postcode);
        Bound(a);
        found.push_back(std::move(a));
    }
    // Puts countries at the front, and being stable keeps the data's order within a level, which
    // decides the state numbers given out below.
    std::stable_sort(found.begin(), found.end(), [](const Area& x, const Area& y) { return x.level < y.level; });

    // The whole extent: the file's bounds and every node (ways reach past the bounds).
    MicroPoint low = source.low, high = source.high;
    if (source.bounds.present) {
        low = {std::min(low.lat, ToMicro(source.bounds.minLat7)), std::min(low.lon, ToMicro(source.bounds.minLon7))};
        high = {std::max(high.lat, ToMicro(source.bounds.maxLat7)), std::max(high.lon, ToMicro(source.bounds.maxLon7))};
    }
    // Without nodes or bounds the box is still inverted; it becomes a single point so that the
    // fallback rings are well formed.
    if (low.lat > high.lat) low = high = MicroPoint{};
    auto fallback = [&](int level, const std::string& name) {
        Area a;
        a.level = level;
        a.name = name;
        a.rings = {BoxRing(low, high)};
        a.size = RingArea(a.rings.front());
        a.fallback = true;
        Bound(a);
        return a;
    };
    // Also called after areas have been moved out of found. That works because a move leaves the
    // plain integer level in place.
    auto has = [&](int level) {
        return std::any_of(found.begin(), found.end(), [level](const Area& a) { return a.level == level; });
    };
    // With neither country nor state in the data, both fallbacks cover the same box and have equal
    // size, so Smallest picks the state by its higher level number.
    if (!has(2)) model.areas.push_back(fallback(2, names.Encode(desc.countryName)));
    if (!has(4) && !has(2)) model.areas.push_back(fallback(4, names.Encode(desc.stateName)));
    for (Area& a : found)
        if (a.level <= 4) model.areas.push_back(std::move(a));
    if (!has(4) && has(2)) {
        // The state of a country without states covers the country, not the extent: what
        // lies outside every boundary stays with the country.
        // The description's country, where the extract reaches into its neighbours.
        const std::string country = names.Encode(desc.countryName);
        const auto own = std::find_if(model.areas.begin(), model.areas.end(),
                                      [&](const Area& a) { return a.level == 2 && a.name == country; });
        // The front is a country here, since this branch requires one in the data and it was
        // placed first.
        const Area& holder = own != model.areas.end() ? *own : model.areas.front();
        Area state = fallback(4, names.Encode(desc.stateName));
        state.rings = holder.rings;
        // Copying the size exactly matters: the tie with the country is what lets the state win
        // for points inside both. The box is then computed again, because fallback had set it to
        // the whole extent.
        state.size = holder.size;
        Bound(state);
        model.areas.push_back(std::move(state));
    }
    if (!has(8)) {
        model.areas.push_back(fallback(8, names.Encode(FallbackName(source, desc))));
    }
    for (Area& a : found)
        if (a.level > 4) model.areas.push_back(std::move(a));
    // Needs the municipalities in place, as it looks one up for each node. Its level 10 areas go
    // to the end, which keeps the order of levels.
    AddVillages(model, source, names, file, diag);

    // Country and state numbers: the description's country; states numbered in order.
    int state = desc.stateNumber;
    for (Area& a : model.areas) {
        if (a.level == 2) a.number = desc.countryNumber;
        // With a stateNumber of 5, three states become 5, 6 and 7 in model order.
        if (a.level == 4) a.number = state++;
    }
    // A place node names a municipality that has no name of its own.
    for (Area& a : model.areas) {
        if (a.level < 8 || !a.name.empty()) continue;
        // The first place in the data's order wins here, not the one with the highest rank or
        // population.
        for (const AreaSource::Place& pl : source.places)
            if (InsideRings(a.rings, pl.at)) {
                a.name = names.Encode(pl.name);
                break;
            }
    }
    // Runs after the last area is added, because parents are stored as positions in the vector.
    LinkParents(model);
    FillPostcodes(model, source, names);
    return model;
}

}  // namespace mapc
