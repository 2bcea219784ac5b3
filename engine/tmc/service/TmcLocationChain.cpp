/*
 * Walks the location table from a primary point, one offset code per step, gathering the points
 * reached, the map links between them and the rectangle around them. Build drives the walk,
 * LinkCollector merges each step's links into the chain, and Include grows the rectangle.
 * IncludeLinkBounds is a separate later pass that widens a rectangle through a lookup its caller
 * supplies, so the walk itself needs no map.
 */
#include "engine/tmc/service/TmcLocationChain.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/tmc/TmcConstants.h"
#include "engine/tmc/tables/TmcLocationTable.h"

namespace {

constexpr float kMicrosPerDegree = 1000000.0f;

using LinkList = std::vector<std::pair<uint32_t, uint32_t>>;

// Keeps one entry per link id. index_ holds positions rather than pointers, because links may move
// its storage as it grows.
class LinkCollector {
public:
    explicit LinkCollector(TmcLocationChain& chain) : chain_(chain) {}

    // side: 0 the lists towards where the chain came from, 1 the lists of the other way.
    void Add(const LinkList& list, int side) {
        for (const auto& [id, dir] : list) {
            const auto it = index_.find(id);
            if (it != index_.end()) {
                // Named by both ways, or in two directions by one: either direction applies.
                RouteBlockEntry& entry = chain_.links[it->second.first];
                // Only an exact repeat, same side and same direction, leaves the entry alone. Link
                // 70 with direction 1 from side 0 and again direction 1 from side 1 becomes
                // kLinkDirBoth.
                if (it->second.second != side || entry.Direction() != dir) {
                    entry = RouteBlockEntry::Make(id, tmc::kLinkDirBoth);
                }
                continue;
            }
            // Tested after the lookup, so a full chain still merges directions into links it
            // already has.
            if (chain_.links.size() >= tmc::kMaxBlockEntries) {
                ++chain_.droppedLinks;
                continue;
            }
            index_.emplace(id, std::make_pair(chain_.links.size(), side));
            chain_.links.push_back(RouteBlockEntry::Make(id, dir));
        }
    }

private:
    TmcLocationChain& chain_;
    std::unordered_map<uint32_t, std::pair<size_t, int>> index_;
};

// Table coordinates are millionths of a degree: 8500000 becomes 8.5. The first point sets all four
// edges, so no earlier value of rect takes part in min and max.
void Include(GeoRect& rect, const TmcPoint& point, bool first) {
    const float x = static_cast<float>(point.longitude) / kMicrosPerDegree;
    const float y = static_cast<float>(point.latitude) / kMicrosPerDegree;
    if (first) {
        rect = GeoRect{x, y, x, y};
        return;
    }
    rect.x0 = std::min(rect.x0, x);
    rect.y0 = std::min(rect.y0, y);
    rect.x1 = std::max(rect.x1, x);
    rect.y1 = std::max(rect.y1, y);
}

}  // namespace

TmcLocationChain TmcLocationChain::Build(const TmcLocationTable& table, const TmcPoint& primary, unsigned extent,
                                         unsigned direction, bool bothDirections) {
    TmcLocationChain chain;
    chain.points.push_back(&primary);
    Include(chain.rect, primary, true);
    LinkCollector links(chain);
    std::unordered_set<uint16_t> visited{primary.code};
    const bool positive = direction == 0;
    // Extent 0 still takes the links of the first segment.
    const unsigned steps = std::max(extent, 1u);
    const TmcPoint* current = &primary;
    for (unsigned step = 1; step <= steps; ++step) {
        const uint16_t nextCode = positive ? current->positiveOffset : current->negativeOffset;
        const TmcPoint* next = nextCode == 0 ? nullptr : table.FindPoint(nextCode);
        // Code 0 ends the road. Since visited starts with the primary, a ring A, B, A with extent
        // 3 stops at step 2 with points A and B and cutShort set.
        if (next == nullptr || step > tmc::kMaxChainSteps || !visited.insert(nextCode).second) {
            chain.cutShort = extent != 0;
            break;
        }
        // The links come from the point reached, out of its list facing back along the walk.
        links.Add(positive ? next->negativeLinks : next->positiveLinks, 0);
        if (bothDirections) links.Add(positive ? current->positiveLinks : current->negativeLinks, 1);
        // Leaves before the point is added: with extent 0 the chain has the segment's links but
        // only the primary point.
        if (extent == 0) break;
        chain.points.push_back(next);
        Include(chain.rect, *next, false);
        current = next;
    }
    return chain;
}

void IncludeLinkBounds(GeoRect& rect, const std::vector<RouteBlockEntry>& links, const TmcLinkBounds& bounds) {
    // Calling an empty std::function would throw.
    if (!bounds) return;
    for (const RouteBlockEntry& link : links) {
        GeoRect box;
        if (bounds(link.LinkId(), box)) rect.Unite(box);
    }
}
