/*
 * Turns one parsed OSM source into road segments and named features, and thins shapes for the
 * higher levels. The handler callbacks run first: node positions go into a table by id, while
 * mapped ways wait in pending_ because their nodes may not have been read yet. Finish must follow
 * the last callback; it resolves the waiting ways, cuts the line ways at shared nodes and puts
 * segments and features in Hilbert order. Simplify stands apart and works only on the shape it is
 * given.
 */
#include "tools/mapc/Topology.h"

#include <algorithm>
#include <unordered_set>

namespace mapc {

// Works in 64 bits, since adding 5 near the int32_t limit or negating its minimum would overflow.
// Division truncates towards zero, so a negative is rounded as its positive twin: 15 gives 2, -15
// gives -2, -14 gives -1.
int32_t ToMicro(int32_t degrees7) {
    const int64_t v = degrees7;
    return static_cast<int32_t>(v >= 0 ? (v + 5) / 10 : -((-v + 5) / 10));
}

std::vector<Segment> CutSegments(const std::vector<LineWay>& ways, const NodeTable& nodes) {
    // A way mapped twice (a road and its tunnel) counts once.
    std::unordered_map<int64_t, uint32_t> uses;
    // Without this set, the second entry Finish adds for a further line rule would lift each node
    // of the way to two uses and cut it at every point.
    std::unordered_set<int64_t> counted;
    for (const LineWay& w : ways)
        if (counted.insert(w.id).second)
            for (int64_t ref : w.refs) ++uses[ref];
    std::vector<Segment> out;
    for (const LineWay& w : ways) {
        if (w.refs.size() < 2) continue;
        bool complete = true;
        for (int64_t ref : w.refs) complete = complete && nodes.count(ref) != 0;
        if (!complete) continue;
        size_t part = 0;
        size_t start = 0;
        for (size_t i = 1; i < w.refs.size(); ++i) {
            if (i + 1 != w.refs.size() && uses[w.refs[i]] < 2) continue;
            // The piece [start, i], split evenly when it holds too many points.
            const size_t count = i - start + 1;
            // Divides the count - 1 steps between points by the 499 steps a full piece holds,
            // rounding up. For 1000 points that is (999 + 498) / 499 = 3 pieces with bounds 0,
            // 333, 666 and 999, so 334 points each.
            const size_t pieces = (count - 1 + kMaxSegmentPoints - 2) / (kMaxSegmentPoints - 1);
            for (size_t p = 0; p < pieces; ++p) {
                const size_t a = start + (count - 1) * p / pieces;
                const size_t b = start + (count - 1) * (p + 1) / pieces;
                Segment s;
                s.way = w.id;
                s.part = part++;
                s.code = w.code;
                s.firstNode = w.refs[a];
                s.lastNode = w.refs[b];
                for (size_t k = a; k <= b; ++k) s.points.push_back(nodes.at(w.refs[k]));
                out.push_back(std::move(s));
            }
            start = i;
        }
    }
    return out;
}

uint64_t HilbertKey(MicroPoint p) {
    // Shift to unsigned 31-bit grids: longitude +180, latitude +90 degrees.
    uint64_t x = static_cast<uint64_t>(static_cast<int64_t>(p.lon) + 180000000) & 0x7FFFFFFF;
    uint64_t y = static_cast<uint64_t>(static_cast<int64_t>(p.lat) + 90000000) & 0x7FFFFFFF;
    uint64_t d = 0;
    for (uint64_t s = 1ull << 30; s > 0; s >>= 1) {
        const uint64_t rx = (x & s) ? 1 : 0;
        const uint64_t ry = (y & s) ? 1 : 0;
        // Numbers the quadrant along the curve: (rx, ry) of (0,0) is 0, (0,1) is 1, (1,1) is 2 and
        // (1,0) is 3. A quadrant of side s holds s * s cells, so the sum stays below 2^62.
        d += s * s * ((3 * rx) ^ ry);
        // The curve runs turned inside the two lower quadrants, so the axes swap there, after a
        // mirroring in the right-hand one. Mirroring flips just the bits below s, which are the
        // ones still to be read.
        if (ry == 0) {
            if (rx == 1) {
                x = s - 1 - (x & (s - 1)) + (x & ~(s - 1));
                y = s - 1 - (y & (s - 1)) + (y & ~(s - 1));
                x &= (s << 1) - 1;
                y &= (s << 1) - 1;
            }
            std::swap(x, y);
        }
    }
    return d;
}

MicroPoint Centre(const std::vector<MicroPoint>& points) {
    if (points.empty()) return {};
    int64_t minLat = points[0].lat, maxLat = minLat, minLon = points[0].lon, maxLon = minLon;
    for (const MicroPoint& p : points) {
        minLat = std::min<int64_t>(minLat, p.lat);
        maxLat = std::max<int64_t>(maxLat, p.lat);
        minLon = std::min<int64_t>(minLon, p.lon);
        maxLon = std::max<int64_t>(maxLon, p.lon);
    }
    return {static_cast<int32_t>((minLat + maxLat) / 2), static_cast<int32_t>((minLon + maxLon) / 2)};
}

namespace {

// The index in each key settles equal curve positions, which is what makes std::sort keep the
// input order here. It also tells which item to move, each exactly once.
template <class T>
void SortByHilbert(std::vector<T>& items) {
    std::vector<std::pair<uint64_t, size_t>> keys;
    keys.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) keys.emplace_back(HilbertKey(Centre(items[i].points)), i);
    std::sort(keys.begin(), keys.end());
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const auto& k : keys) sorted.push_back(std::move(items[k.second]));
    items = std::move(sorted);
}

// Squared distance of p from the line a-b, compared against tol^2 without rounding.
bool Within(const MicroPoint& p, const MicroPoint& a, const MicroPoint& b, int64_t tol) {
    const __int128 dx = b.lon - a.lon, dy = b.lat - a.lat;
    const __int128 px = p.lon - a.lon, py = p.lat - a.lat;
    const __int128 len2 = dx * dx + dy * dy;
    // The ends of a closed ring coincide and give no line, so the distance to that shared point is
    // tested.
    if (len2 == 0) return px * px + py * py <= static_cast<__int128>(tol) * tol;
    // The distance is |cross| / sqrt(len2); squaring both sides avoids the root. With b 100 east
    // of a, p 5 north of it and tol 5, cross is 500 and 250000 <= 25 * 10000 holds: a point
    // exactly at the tolerance is within.
    const __int128 cross = dx * py - dy * px;
    return cross * cross <= static_cast<__int128>(tol) * tol * len2;
}

void Reduce(const std::vector<MicroPoint>& pts, size_t a, size_t b, int64_t tol, std::vector<bool>& keep) {
    std::vector<std::pair<size_t, size_t>> stack{{a, b}};
    while (!stack.empty()) {
        const auto [lo, hi] = stack.back();
        stack.pop_back();
        if (hi <= lo + 1) continue;
        // The farthest point decides; with integer coordinates compare by |cross| / len.
        size_t far = 0;
        // Starts below zero so that an interior point is chosen even when they all lie on the
        // line. The line's length is the same for every candidate, so it can be left out of the
        // comparison.
        long double best = -1;
        const long double dx = pts[hi].lon - pts[lo].lon, dy = pts[hi].lat - pts[lo].lat;
        for (size_t i = lo + 1; i < hi; ++i) {
            const long double px = pts[i].lon - pts[lo].lon, py = pts[i].lat - pts[lo].lat;
            const long double d = dx == 0 && dy == 0 ? px * px + py * py : (dx * py - dy * px) * (dx * py - dy * px);
            if (d > best) {
                best = d;
                far = i;
            }
        }
        if (Within(pts[far], pts[lo], pts[hi], tol)) continue;
        keep[far] = true;
        stack.push_back({lo, far});
        stack.push_back({far, hi});
    }
}

}  // namespace

void SortSegments(std::vector<Segment>& segments) { SortByHilbert(segments); }
void SortFeatures(std::vector<Feature>& features) { SortByHilbert(features); }

std::vector<MicroPoint> Simplify(const std::vector<MicroPoint>& points, int level) {
    if (level <= 0 || points.size() <= 2) return points;
    // Levels 1, 2 and 3 give 5, 10 and 20; the capped shift keeps a large level from overflowing.
    const int64_t tol = int64_t{5} << std::min(level - 1, 20);  // millionths: about 0.5 m at level 1
    std::vector<bool> keep(points.size(), false);
    keep.front() = keep.back() = true;
    Reduce(points, 0, points.size() - 1, tol, keep);
    std::vector<MicroPoint> out;
    for (size_t i = 0; i < points.size(); ++i)
        if (keep[i]) out.push_back(points[i]);
    return out;
}

void MapCollector::OnNode(const osmxml::Node& node, size_t) {
    ++counts.nodes;
    const MicroPoint p{ToMicro(node.lat7), ToMicro(node.lon7)};
    nodes[node.id] = p;
    if (node.tags.empty()) return;
    const MappingResult r = MapTags(table_, node.tags, &unknown);
    if (!r.main || r.main->type != 'P') return;
    features.push_back({node.id, r.main->code, 'P', names_.NameText(node.tags, r.main->names), {p}});
}

void MapCollector::OnWay(const osmxml::Way& way, size_t line) {
    ++counts.ways;
    const MappingResult r = MapTags(table_, way.tags, &unknown);
    if (!r.main || r.main->type == 'P') return;
    pending_.push_back({way, line, r.main, r.also});
}

void MapCollector::OnRelation(const osmxml::Relation& relation, size_t) {
    ++counts.relations;
    const std::string* type = osmxml::FindTag(relation.tags, "type");
    if (type != nullptr && *type == "restriction") restrictions.push_back(relation);
}

void MapCollector::Finish() {
    for (PendingWay& p : pending_) {
        std::vector<MicroPoint> pts;
        bool complete = p.way.refs.size() >= 2;
        if (!complete)
            diag_.Warning(file_ + ":" + std::to_string(p.line) + ": way " + std::to_string(p.way.id) + " has fewer than two nodes: skipped");
        // A way of one node still passes through here and may draw a second warning, yet it counts
        // once in skippedWays. Only the first missing node of a way is reported.
        for (int64_t ref : p.way.refs) {
            auto it = nodes.find(ref);
            if (it == nodes.end()) {
                diag_.Warning(file_ + ":" + std::to_string(p.line) + ": way " + std::to_string(p.way.id) + " names missing node " +
                              std::to_string(ref) + ": skipped");
                complete = false;
                break;
            }
            pts.push_back(it->second);
        }
        if (!complete) {
            ++skippedWays;
            continue;
        }
        const MappingRule& main = *p.main;
        if (main.type == 'L') {
            lines.push_back({p.way.id, main.code, p.way.refs});
            // Non-routable lines are named as features.
            if (main.routing >= 0) {
                lineNames[p.way.id] = names_.NameText(p.way.tags, main.names);
                roadWays[p.way.id] = {p.way.tags, &main};
            }
        }
        // Adds another entry with the same way id and nodes under the further rule's code. Further
        // rules that are not line rules add nothing.
        for (const MappingRule* also : p.also)
            if (also->type == 'L') lines.push_back({p.way.id, also->code, p.way.refs});
        if (main.type == 'A' || main.routing < 0)
            features.push_back({p.way.id, main.code, main.type, names_.NameText(p.way.tags, main.names), std::move(pts)});
    }
    pending_.clear();
    segments = CutSegments(lines, nodes);
    SortSegments(segments);
    SortFeatures(features);
}

}  // namespace mapc
