// The map area's look-ahead paths: the ways on from the last matched road through the next
// crossings, followed on the road graph.
#include <algorithm>
#include <cmath>

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/positioning/matcher/MapArea.h"
#include "engine/positioning/matcher/MatchedPosition.h"
#include "engine/positioning/matcher/MatcherGeometry.h"

namespace {

// Kept paths must reach farther ahead than this many seconds of driving, and this far.
constexpr float kKeepSeconds = 3.0f;
constexpr float kKeepMetres = 20.0f;
constexpr float kNoDistance = 1000.0f;

// Elements are compared by id, since each lookup may return a different object for the same road.
bool InChain(const std::vector<ElementChainEntry>& chain, int32_t id) {
    return std::any_of(chain.begin(), chain.end(),
                       [id](const ElementChainEntry& e) { return e.element != nullptr && e.element->GetId() == id; });
}

}  // namespace

// Decides whether the paths from an earlier load still reach far enough ahead; if not, explores
// new ones from the anchor's element.
void MapArea::KeepOrRebuildPaths(const RoadSegment& anchor, GeoPoint previousPoint, const MatchedPosition& cur) {
    const float v = static_cast<float>(cur.fix.speed) / 3.6f;
    const float a = DistanceToPathEnds(FixPosition(cur.fix));
    const float b = DistanceToPathEnds(previousPoint);
    const float m = a < b ? a : b;
    // At 72 km/h (20 m/s) the nearest path end must be more than 60 m away; below 24 km/h the 20 m
    // floor decides. Without paths the distance is 0, so this leads to a rebuild.
    if (m > kKeepSeconds * v && m > kKeepMetres && HasPaths() && !PathsStartAt(anchor.end)) {
        PrunePaths();
        return;
    }

    // The element may have gone since the area was loaded: no paths then.
    IMapElementPtr element = elementSource_ != nullptr ? elementSource_->GetElement(anchor.id) : nullptr;
    std::vector<GeoPoint> polyline;
    if (element == nullptr || !element->GetPoints(polyline) || polyline.size() < 2) {
        ClearPaths();
        return;
    }
    const double dEnd = RemainingLength(anchor.end, polyline);
    const double dStart = RemainingLength(anchor.start, polyline);
    // The anchor's end has less of the polyline left than its start when the points run in travel
    // direction.
    const bool forward = dEnd < dStart;
    if (!forward) std::reverse(polyline.begin(), polyline.end());
    // Measured after the reversal, so it is the part of the element still ahead of the previous
    // point, not its whole length.
    const auto remaining = static_cast<int32_t>(std::trunc(RemainingLength(previousPoint, polyline)));
    BuildPaths(anchor, ElementChainEntry{forward, std::move(element), remaining}, kMaxPathDistance, kMaxPathDepth);
}

void MapArea::BuildPaths(const RoadSegment& anchor, const ElementChainEntry& start, int32_t maxDistance,
                         int32_t maxDepth) {
    ClearPaths();
    if (roadGraph_ == nullptr || start.element == nullptr) return;
    // ChainToPath reads the anchor and the distance limit from these members, so they are set
    // before exploring.
    anchor_ = anchor;
    maxPathDistance_ = maxDistance;
    maxPathDepth_ = maxDepth;
    const int n = start.element->GetPointCount();
    if (n < 1) return;
    const GeoPoint node = start.element->GetPoint(start.forward ? n - 1 : 0);
    std::vector<ElementChainEntry> chain{start};
    // One failed branch drops all paths, including those already found.
    if (!ExplorePaths(node, start.length, 0, chain)) ClearPaths();
}

// Depth-first search over the road graph. The chain holds the elements from the anchor to this
// node; each finished chain becomes one path. The caller must pass a chain with at least one
// entry, and gets it back unchanged. False travels up through every level and ends the search.
bool MapArea::ExplorePaths(GeoPoint node, int32_t distance, int32_t depth, std::vector<ElementChainEntry>& chain) {
    const int32_t lastId = chain.back().element->GetId();
    // The first entry's length is already in the distance BuildPaths passes in.
    if (chain.size() > 1) distance += chain.back().length;
    const int32_t d1 = depth + 1;
    // With a maximum depth of 2 a path ends on the element after its second crossing, or earlier
    // once 100 m are reached.
    if (d1 > maxPathDepth_ || distance >= maxPathDistance_ || chain.size() >= kMaxChain) {
        paths_.push_back(ChainToPath(chain));
        return true;
    }

    std::vector<RoadGraphLink> links;
    if (!roadGraph_->FindNode(node, kNodeRadius, lastId, links)) return false;
    // Counted before the filter below, so the road just travelled and the unfollowed links still
    // help to make a node a crossing.
    const size_t n = links.size();
    std::vector<int32_t> ids;
    for (const RoadGraphLink& link : links)
        if (link.elementId != lastId && link.kind != kUnfollowedLinkKind) ids.push_back(link.elementId);

    bool ok = true;
    bool explored = false;
    bool closedLoop = false;
    std::vector<GeoPoint> shape;
    for (const int32_t id : ids) {
        // A road that comes back onto the chain would be followed round and round.
        if (InChain(chain, id)) {
            closedLoop = true;
            continue;
        }
        IMapElementPtr element = elementSource_ != nullptr ? elementSource_->GetElement(id) : nullptr;
        if (element == nullptr || !element->GetPoints(shape) || shape.empty()) {
            ok = false;
            break;
        }
        // Exact comparison with the node; an element whose first point differs is taken to run
        // against the travel direction.
        const bool forward = shape.front() == node;
        const auto length = static_cast<int32_t>(std::trunc(element->GetLength()));
        const GeoPoint next = forward ? shape.back() : shape.front();
        // Only a node with three or more links uses up depth. Where two roads merely join, d1 - 1
        // passes the depth on unchanged.
        const int32_t nextDepth = n >= 3 ? d1 : d1 - 1;
        chain.push_back(ElementChainEntry{forward, std::move(element), length});
        ok = ExplorePaths(next, distance, nextDepth, chain);
        chain.pop_back();
        explored = true;
        if (!ok) break;
    }
    // If the only ways on lead back onto the chain, the path ends here and counts as a success.
    if (!explored && ok && closedLoop) {
        paths_.push_back(ChainToPath(chain));
        return true;
    }
    return ok && explored;
}

// Each later element gets only the distance its predecessors left over: with a limit of 100 and
// lengths 30 and 50, the second element may add 70 m and the third 20 m. ExplorePaths extends a
// chain only below the limit, so what is left is above zero.
LookAheadPath MapArea::ChainToPath(const std::vector<ElementChainEntry>& chain) {
    LookAheadPath path;
    int32_t sum = 0;
    for (size_t i = 0; i < chain.size(); ++i) {
        const ElementChainEntry& entry = chain[i];
        if (i == 0)
            AddPieces(*entry.element, !entry.forward, kNoLimit, &anchor_, &path);
        else
            AddPieces(*entry.element, !entry.forward, maxPathDistance_ - sum, nullptr, &path);
        sum += entry.length;
    }
    return path;
}

// Removes nothing: Load has emptied the area's pieces, so kept paths must put theirs back to be
// matched against.
void MapArea::PrunePaths() {
    for (const LookAheadPath& path : paths_)
        for (const RoadSegment& s : path) segments_.push_back(s);
}

float MapArea::DistanceToPathEnds(GeoPoint p) const {
    bool any = false;
    float best = kNoDistance;
    for (const LookAheadPath& path : paths_) {
        if (path.empty()) continue;
        const float d = AreaDistance(p, path.back().end);
        if (!any || d < best) best = d;
        any = true;
    }
    return any ? best : 0.0f;
}

// Looking at the first path is enough, since every chain begins with the same element and anchor.
bool MapArea::PathsStartAt(GeoPoint p) const {
    return !paths_.empty() && !paths_.front().empty() && paths_.front().front().start == p;
}

bool MapArea::IsOnPath(const RoadSegment& s) const {
    for (const LookAheadPath& path : paths_)
        for (const RoadSegment& r : path)
            if (r.id == s.id && ((r.start == s.start && r.end == s.end) || (r.start == s.end && r.end == s.start)))
                return true;
    return false;
}

// Neighbouring pieces repeat their shared point, so three pieces give six points. An empty path
// still yields an empty list, which keeps the indices in step with the paths.
void MapArea::ExportPaths(std::vector<std::vector<GeoPoint>>& out) const {
    out.clear();
    for (const LookAheadPath& path : paths_) {
        std::vector<GeoPoint>& points = out.emplace_back();
        for (const RoadSegment& s : path) {
            points.push_back(s.start);
            points.push_back(s.end);
        }
    }
}
