#include "tools/mapc/LevelStage.h"

#include <algorithm>

#include "tests/support/writers/RoutingFilesWriter.h"

namespace mapc {

namespace {

constexpr int kFirstUpperCode = 1010;
// The last element code each level keeps: main roads, trunk roads, motorways.
constexpr int kLastCodeOfLevel[kMaxRoadLevels] = {0, 1030, 1020, 1010};
// A merged link's length must fit the record's 15-bit field of 5 m units.
constexpr long kMaxMergedMetres = 0x7FFF * 5;
constexpr int kLevelIdShift = 28;

// Slip roads have a code of their own; their road class says which roads they join.
constexpr int kSlipRoadCode = 1100;
constexpr int kCodesPerClass = 10;

bool KeptAt(const RoadLink& l, int level) {
    if (l.carsForbidden || l.ferry) return false;
    // Without its slip roads a level falls apart at every interchange.
    if (l.code == kSlipRoadCode) return l.roadClass <= (kLastCodeOfLevel[level] - kFirstUpperCode) / kCodesPerClass;
    return l.code >= kFirstUpperCode && l.code <= kLastCodeOfLevel[level];
}

// The lower links one upper link stands for, from its first node on.
struct Walk {
    int from = 0, to = 0;
    std::vector<std::pair<int, bool>> parts;  // lower link, run as drawn
    long metres = 0;
};

class ChainWalker {
public:
    ChainWalker(const RoadGraph& g, int level) : g_(g), kept_(g.nodes.size()), stays_(g.nodes.size()), used_(g.links.size()) {
        for (size_t n = 0; n < g.nodes.size(); ++n)
            for (const int index : g.linksAt[n])
                if (KeptAt(g.links[static_cast<size_t>(index)], level)) kept_[n].push_back(index);
        for (size_t n = 0; n < g.nodes.size(); ++n) stays_[n] = !kept_[n].empty() && !Mergeable(static_cast<int>(n));
    }

    // Every kept link in exactly one walk; nodes where a walk had to stop join the kept nodes.
    std::vector<Walk> Run(long maxMetres) {
        std::vector<int> queue;
        for (size_t n = 0; n < stays_.size(); ++n)
            if (stays_[n]) queue.push_back(static_cast<int>(n));
        size_t done = 0;
        auto drain = [&] {
            for (; done < queue.size(); ++done) WalkFrom(queue[done], maxMetres, queue);
        };
        drain();
        // Rings of nodes of degree two: the first node of each stays.
        for (size_t n = 0; n < kept_.size(); ++n) {
            const bool open = std::any_of(kept_[n].begin(), kept_[n].end(), [&](int l) { return !used_[static_cast<size_t>(l)]; });
            if (!open) continue;
            stays_[n] = true;
            queue.push_back(static_cast<int>(n));
            drain();
        }
        return std::move(walks_);
    }
    bool Stays(size_t n) const { return stays_[n]; }

private:
    bool Mergeable(int n) const {
        const auto& k = kept_[static_cast<size_t>(n)];
        // A node where other roads of the level below meet stays: the search climbs there.
        if (k.size() != 2 || k[0] == k[1] || g_.linksAt[static_cast<size_t>(n)].size() != 2) return false;
        const RoadLink& a = g_.links[static_cast<size_t>(k[0])];
        const RoadLink& b = g_.links[static_cast<size_t>(k[1])];
        // Running in over a and out over b keeps the direction.
        return a.roadClass == b.roadClass && a.toll == b.toll && 4 - a.DirectionFrom(n) == b.DirectionFrom(n);
    }

    void WalkFrom(int start, long maxMetres, std::vector<int>& queue) {
        for (const int first : kept_[static_cast<size_t>(start)]) {
            if (used_[static_cast<size_t>(first)]) continue;
            Walk w;
            w.from = start;
            int at = start;
            for (int link = first;;) {
                const RoadLink& l = g_.links[static_cast<size_t>(link)];
                used_[static_cast<size_t>(link)] = true;
                const bool drawn = l.from == at;
                w.parts.emplace_back(link, drawn);
                w.metres += l.metres;
                at = drawn ? l.to : l.from;
                if (stays_[static_cast<size_t>(at)]) break;
                const auto& k = kept_[static_cast<size_t>(at)];
                const int next = k[0] == link ? k[1] : k[0];
                if (used_[static_cast<size_t>(next)] || w.metres + g_.links[static_cast<size_t>(next)].metres > maxMetres) {
                    stays_[static_cast<size_t>(at)] = true;
                    queue.push_back(at);
                    break;
                }
                link = next;
            }
            w.to = at;
            walks_.push_back(std::move(w));
        }
    }

    const RoadGraph& g_;
    std::vector<std::vector<int>> kept_;
    std::vector<bool> stays_, used_;
    std::vector<Walk> walks_;
};

SegmentChain JoinChains(const RoadLevel& lower, const Walk& w) {
    SegmentChain out;
    for (const auto& [link, drawn] : w.parts) {
        const SegmentChain& c = lower.chains[static_cast<size_t>(link)];
        if (out.points.empty()) out.points.push_back(drawn ? c.points.front() : c.points.back());
        if (drawn) {
            out.ids.insert(out.ids.end(), c.ids.begin(), c.ids.end());
            out.points.insert(out.points.end(), c.points.begin() + 1, c.points.end());
        } else {
            out.ids.insert(out.ids.end(), c.ids.rbegin(), c.ids.rend());
            out.points.insert(out.points.end(), c.points.rbegin() + 1, c.points.rend());
        }
    }
    return out;
}

// Forbidden turns between links that both reach the upper level, at their new positions.
void CarryTurns(const RoadGraph& lowerGraph, RoadLevel& upper, const std::vector<std::vector<int>>& lowerLinkAt) {
    for (size_t u = 0; u < upper.graph.nodes.size(); ++u) {
        const size_t n = static_cast<size_t>(upper.lowerNode[u]);
        const auto& at = upper.graph.linksAt[u];
        auto positionOf = [&](int lowerPosition) {
            const int lowerLink = lowerGraph.linksAt[n][static_cast<size_t>(lowerPosition)];
            for (size_t k = 0; k < at.size(); ++k)
                if (lowerLinkAt[u][k] == lowerLink) return static_cast<int>(k);
            return -1;
        };
        for (const auto& [entry, exit] : lowerGraph.forbidden[n]) {
            const int e = positionOf(entry), x = positionOf(exit);
            if (e >= 0 && x >= 0) upper.graph.forbidden[u].emplace_back(e, x);
        }
    }
}

}  // namespace

RoadLevel PlainLevel(const RoadGraph& graph) {
    RoadLevel level;
    level.graph = graph;
    for (const RoadLink& l : graph.links)
        level.chains.push_back(SegmentChain{{l.elementId}, {graph.nodes[static_cast<size_t>(l.from)], graph.nodes[static_cast<size_t>(l.to)]}});
    return level;
}

uint32_t OptimizationStart(int level) { return static_cast<uint32_t>(level) << kLevelIdShift; }

RoadLevel BuildUpperLevel(const RoadLevel& lower, int level, long maxMetres) {
    const RoadGraph& g = lower.graph;
    ChainWalker walker(g, level);
    const std::vector<Walk> walks = walker.Run(maxMetres > 0 ? maxMetres : kMaxMergedMetres);
    RoadLevel up;
    std::vector<int> upperOf(g.nodes.size(), -1);
    for (size_t n = 0; n < g.nodes.size(); ++n) {
        if (!walker.Stays(n)) continue;
        upperOf[n] = static_cast<int>(up.graph.nodes.size());
        up.graph.nodes.push_back(g.nodes[n]);
        up.graph.osmNodes.push_back(g.osmNodes[n]);
        up.lowerNode.push_back(static_cast<int>(n));
    }
    up.graph.linksAt.resize(up.graph.nodes.size());
    up.graph.forbidden.resize(up.graph.nodes.size());
    std::vector<std::vector<int>> lowerLinkAt(up.graph.nodes.size());
    uint32_t nextId = OptimizationStart(level);
    for (const Walk& w : walks) {
        const RoadLink& first = g.links[static_cast<size_t>(w.parts.front().first)];
        RoadLink l;
        l.from = upperOf[static_cast<size_t>(w.from)];
        l.to = upperOf[static_cast<size_t>(w.to)];
        l.code = first.code;
        l.roadClass = first.roadClass;
        l.speed = first.speed;
        l.toll = first.toll;
        l.name = first.name;
        l.metres = static_cast<int>(w.metres);
        l.direction = first.DirectionFrom(w.from);
        SegmentChain chain = JoinChains(lower, w);
        l.merged = chain.ids.size() > 1;
        l.elementId = l.merged ? nextId : chain.ids.front();
        if (l.merged) nextId += 2;
        const int index = static_cast<int>(up.graph.links.size());
        up.graph.linksAt[static_cast<size_t>(l.from)].push_back(index);
        lowerLinkAt[static_cast<size_t>(l.from)].push_back(w.parts.front().first);
        up.graph.linksAt[static_cast<size_t>(l.to)].push_back(index);
        lowerLinkAt[static_cast<size_t>(l.to)].push_back(w.parts.back().first);
        up.graph.links.push_back(std::move(l));
        up.chains.push_back(std::move(chain));
    }
    // Same record order as level 0; the lower-link table follows the sort.
    for (size_t u = 0; u < up.graph.linksAt.size(); ++u) {
        std::vector<std::pair<int, int>> pairs;
        for (size_t k = 0; k < up.graph.linksAt[u].size(); ++k) pairs.emplace_back(up.graph.linksAt[u][k], lowerLinkAt[u][k]);
        std::stable_sort(pairs.begin(), pairs.end(), [&](const auto& a, const auto& b) {
            return up.graph.links[static_cast<size_t>(a.first)].DirectionFrom(static_cast<int>(u)) <
                   up.graph.links[static_cast<size_t>(b.first)].DirectionFrom(static_cast<int>(u));
        });
        for (size_t k = 0; k < pairs.size(); ++k) {
            up.graph.linksAt[u][k] = pairs[k].first;
            lowerLinkAt[u][k] = pairs[k].second;
        }
    }
    CarryTurns(g, up, lowerLinkAt);
    return up;
}

void AddLinkTables(const std::vector<RoadLevel>& levels, const std::vector<GraphAddress>& addresses0,
                   std::vector<std::pair<std::string, std::vector<uint8_t>>>& files) {
    using testsupport::I;
    std::vector<std::vector<testsupport::LinkRecordField>> o2s;
    std::vector<std::pair<uint32_t, uint32_t>> s2o;
    for (size_t n = 1; n < levels.size(); ++n) {
        const RoadLevel& level = levels[n];
        for (size_t k = 0; k < level.graph.links.size(); ++k) {
            const RoadLink& l = level.graph.links[k];
            if (!l.merged) continue;
            const SegmentChain& c = level.chains[k];
            for (size_t i = 0; i < c.ids.size(); ++i) {
                // No positions: the reader hands the records of the reversed link on in reverse
                // order as they are, so a segment's first point would be its last one driven
                // that way. Without them the expansion takes each segment's start node.
                o2s.push_back({I(static_cast<int32_t>(l.elementId)), I(static_cast<int32_t>(c.ids[i]))});
                s2o.emplace_back(c.ids[i], l.elementId);
            }
        }
    }
    std::sort(s2o.begin(), s2o.end());
    std::vector<std::vector<testsupport::LinkRecordField>> s2oRecords;
    for (const auto& [segment, link] : s2o) s2oRecords.push_back({I(static_cast<int32_t>(segment)), I(static_cast<int32_t>(link))});
    files.emplace_back(kO2sFile, testsupport::LinkRecordFile({5, 5}, o2s));
    files.emplace_back(kS2oFile, testsupport::LinkRecordFile({5, 5}, s2oRecords));

    const RoadGraph& g = levels.front().graph;
    uint32_t last = 0;
    for (const RoadLink& l : g.links) last = std::max(last, l.elementId);
    std::vector<std::pair<GraphAddress, GraphAddress>> entries(g.links.empty() ? 0 : last + 1);
    // The first link of an id is the segment; a later one joins the twins of a crowded node.
    for (const RoadLink& l : g.links)
        if (entries[l.elementId].first.IsNone())
            entries[l.elementId] = {addresses0[static_cast<size_t>(l.from)], addresses0[static_cast<size_t>(l.to)]};
    files.emplace_back(kC2kwaFile, testsupport::C2kwaTable(entries));
}

std::vector<uint8_t> LevelZeroDescription(const std::vector<uint8_t>& rd) {
    std::string text(rd.begin(), rd.end());
    if (const size_t at = text.find("Maps="); at != std::string::npos) text.replace(at, text.find('\r', at) - at, "Maps=1");
    // An unknown key is passed over.
    for (const char* key : {"O2SFsr=", "S2OFsr=", "C2KWA="})
        if (const size_t at = text.find(key); at != std::string::npos) text.replace(at, 1, "X");
    return std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace mapc
