/*
 * Looks up nodes of the road graph, searches the shortest car route between two of them by length
 * and prints it as text. FindPlace supplies the node indices that ShortestRoute takes, and
 * FormatRoute turns the resulting steps into lines. The search is Dijkstra over pairs of node and
 * arriving link, because the links a car may take next depend on the one it came in by. Turn
 * angles are worked out afterwards from the link shapes and do not influence the route.
 */
#include "tools/mapc/RouteReport.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <queue>

#include "foundation/geo/GeoDistance.h"
#include "platform/text/TextConvert.h"

namespace mapc {

namespace {

GeoPoint Degrees(MicroPoint p) { return GeoPoint{static_cast<float>(p.lon / 1e6), static_cast<float>(p.lat / 1e6)}; }

// Bearing of the link where it leaves (start) or reaches (end) a node in travel direction.
double Bearing(const RoadLink& l, bool forward, bool atStart) {
    const auto& p = l.points;
    const size_t n = p.size();
    if (n < 2) return 0.0;
    MicroPoint a, b;
    if (forward) a = atStart ? p[0] : p[n - 2], b = atStart ? p[1] : p[n - 1];
    else a = atStart ? p[n - 1] : p[1], b = atStart ? p[n - 2] : p[0];
    return GeoBearing(Degrees(a), Degrees(b));
}

std::string Utf8(const std::string& cp1252) { return platform::WideToUtf8(platform::Cp1252ToWide(cp1252)); }

}  // namespace

std::optional<int> FindPlace(const RoadGraph& g, const std::string& place) {
    char* end = nullptr;
    const double lat = std::strtod(place.c_str(), &end);
    // A number followed by a comma is read as a coordinate pair; other text goes to the name
    // search, so a street that begins with a number can still be found.
    if (end != place.c_str() && *end == ',') {
        char* lonEnd = nullptr;
        const double lon = std::strtod(end + 1, &lonEnd);
        if (*lonEnd != '\0' || g.nodes.empty()) return std::nullopt;
        int best = 0;
        double bestMetres = 0.0;
        for (size_t n = 0; n < g.nodes.size(); ++n) {
            const GeoPoint p = Degrees(g.nodes[n]);
            const double m = GeoDistanceNear(lon, lat, p.x, p.y);
            if (n == 0 || m < bestMetres) best = static_cast<int>(n), bestMetres = m;
        }
        return best;
    }
    for (const RoadLink& l : g.links)
        if (Utf8(l.name.substr(0, l.name.find_first_of("/\\"))) == place) return l.from;
    return std::nullopt;
}

std::optional<std::vector<RouteStep>> ShortestRoute(const RoadGraph& g, int a, int b) {
    // A state is a node and the link it was reached by (-1 at the start).
    using State = std::pair<int, int>;
    std::map<State, std::pair<int64_t, State>> seen;  // cost and the state before
    std::priority_queue<std::pair<int64_t, State>, std::vector<std::pair<int64_t, State>>, std::greater<>> open;
    const State start{a, -1};
    seen[start] = {0, start};
    open.push({0, start});
    std::optional<State> reached;
    while (!open.empty()) {
        const auto [cost, s] = open.top();
        open.pop();
        // A state is pushed again when a cheaper way to it turns up; its older, dearer entries are
        // dropped here.
        if (seen[s].first < cost) continue;
        if (s.first == b) {
            reached = s;
            break;
        }
        const auto& at = g.linksAt[static_cast<size_t>(s.first)];
        // Forbidden turns are stored as positions in the node's link list, so the arriving link is
        // turned into its position. At the start no link matches, and entry is not used.
        const auto entry = std::find(at.begin(), at.end(), s.second) - at.begin();
        for (size_t k = 0; k < at.size(); ++k) {
            const RoadLink& l = g.links[static_cast<size_t>(at[k])];
            const bool forward = l.from == s.first;
            if (!l.CarsMayLeave(s.first)) continue;
            // A node with a single link skips both tests, so the car may turn back there.
            if (s.second >= 0 && at.size() > 1) {
                if (at[k] == s.second) continue;
                bool banned = false;
                for (const auto& [e, x] : g.forbidden[static_cast<size_t>(s.first)])
                    banned = banned || (e == entry && x == static_cast<int>(k));
                if (banned) continue;
            }
            const State next{forward ? l.to : l.from, at[k]};
            const int64_t c = cost + l.metres;
            auto [it, added] = seen.emplace(next, std::pair(c, s));
            if (!added && it->second.first <= c) continue;
            it->second = {c, s};
            open.push({c, next});
        }
    }
    if (!reached) return std::nullopt;
    std::vector<RouteStep> steps;
    // Walks back from the goal to the state with link -1, so steps go in at the front. When a
    // equals b the loop does not run and the route is empty, not none.
    for (State s = *reached; s.second >= 0; s = seen[s].second) {
        const RoadLink& l = g.links[static_cast<size_t>(s.second)];
        steps.insert(steps.begin(), RouteStep{s.second, l.to == s.first && l.from != s.first, l.metres, 0});
    }
    for (size_t i = 1; i < steps.size(); ++i) {
        const double in = Bearing(g.links[static_cast<size_t>(steps[i - 1].link)], steps[i - 1].forward, false);
        const double out = Bearing(g.links[static_cast<size_t>(steps[i].link)], steps[i].forward, true);
        // Brings the difference within half a turn either way: in 350 and out 10 give -340 + 540 =
        // 200, then 200 - 180 = 20, a right turn.
        double turn = std::fmod(out - in + 540.0, 360.0) - 180.0;
        if (turn <= -180.0) turn += 360.0;  // turning back reads 180
        steps[i].turn = static_cast<int>(std::lround(turn));
    }
    return steps;
}

std::string FormatRoute(const RoadGraph& g, const std::vector<RouteStep>& steps) {
    std::string out;
    int64_t total = 0;
    for (const RouteStep& s : steps) {
        const std::string& name = g.links[static_cast<size_t>(s.link)].name;
        out += (name.empty() ? std::string("-") : Utf8(name)) + "\t" + std::to_string(s.metres) + "\t" +
               std::to_string(s.turn) + "\n";
        total += s.metres;
    }
    return out + "total\t" + std::to_string(total) + "\n";
}

}  // namespace mapc
