#pragma once
// The road pieces in a square around the fix, reloaded for every fix, and the tunnel query.
// A successful load also sets the process-wide area rectangle of the flat metric.
#include <cstdint>

#include <utility>
#include <vector>

#include "engine/positioning/matcher/AreaMetric.h"
#include "engine/positioning/matcher/IRoadGraph.h"
#include "engine/positioning/matcher/LookAheadPath.h"
#include "engine/positioning/matcher/SegmentSource.h"
#include "foundation/geo/GeoRect.h"

class MapArea : public SegmentSource {
public:
    // Type code ranges in the element source's form (the upper code excluded).
    static constexpr int32_t kRoadCodeFrom = 1001;
    static constexpr int32_t kRoadCodeTo = 1101;
    static constexpr int32_t kTunnelCodeFrom = 1604;
    static constexpr int32_t kTunnelCodeTo = 1606;

    static constexpr int32_t kMaxPathDistance = 100;
    static constexpr int32_t kMaxPathDepth = 2;
    // Links of this kind are never followed ahead.
    static constexpr int kUnfollowedLinkKind = 3;
    // Metres around a path end within which the graph node is looked for.
    static constexpr float kNodeRadius = 5.0f;
    // An element chain never grows beyond this, whatever the map data says.
    static constexpr size_t kMaxChain = 64;

    explicit MapArea(IMapElementSourcePtr elementSource, IRoadGraphPtr roadGraph = nullptr)
        : SegmentSource(std::move(elementSource)), roadGraph_(std::move(roadGraph)) {}

    void PrepareNearest(GeoPoint position) override;

    // Fills the pieces of the road elements in the square of side areaSize around cur's
    // fix. False when no piece was found, and always for a null fix position, which also
    // leaves the bounds and the metric's rectangle as they were. With allowPaths, an anchor
    // and a road graph (and one-way respected), the look-ahead paths from the anchor are
    // kept or rebuilt, and their pieces join the area's.
    [[nodiscard]] bool Load(const RoadSegment& anchor, GeoPoint previousPoint, const MatchedPosition& cur,
                            int32_t areaSize, bool ignoreOneWay, bool allowPaths);
    void SetBounds(GeoPoint point, int32_t halfSize) { bounds_ = AreaBoundsAround(point, halfSize); }
    const GeoRect& GetBounds() const { return bounds_; }
    // A tunnel element in the square of side size / 2 metres around the point; the bounds
    // stay.
    bool IsNearTunnel(GeoPoint point, int32_t size);

    const IRoadGraphPtr& GetRoadGraph() const { return roadGraph_; }
    void SetRoadGraph(IRoadGraphPtr roadGraph) { roadGraph_ = std::move(roadGraph); }

    // Look-ahead paths.
    void BuildPaths(const RoadSegment& anchor, const ElementChainEntry& start, int32_t maxDistance, int32_t maxDepth);
    [[nodiscard]] bool ExplorePaths(GeoPoint node, int32_t distance, int32_t depth,
                                    std::vector<ElementChainEntry>& chain);
    LookAheadPath ChainToPath(const std::vector<ElementChainEntry>& chain);
    // The path pieces join the area's pieces again.
    void PrunePaths();
    // The nearest path end, 0 without paths.
    float DistanceToPathEnds(GeoPoint p) const;
    bool PathsStartAt(GeoPoint p) const;
    // A path piece with s's element and end points, in either order.
    bool IsOnPath(const RoadSegment& s) const;
    void ClearPaths() { paths_.clear(); }
    bool HasPaths() const { return !paths_.empty(); }
    const std::vector<LookAheadPath>& GetPaths() const { return paths_; }
    // Per path, the start and the end point of each piece.
    void ExportPaths(std::vector<std::vector<GeoPoint>>& out) const;

    // Motion prediction off the route: from s on through the pieces that best keep the
    // heading until length metres are covered; false when the road ends first.
    [[nodiscard]] bool WalkAhead(const RoadSegment& s, GeoPoint point, int heading, float length, bool ignoreOneWay,
                                 std::vector<RoadSegment>& pieces) const;
    // The pieces starting or ending exactly at the point; false when there is none.
    [[nodiscard]] bool SegmentsAtPoint(GeoPoint point, std::vector<RoadSegment>& out) const;

private:
    void KeepOrRebuildPaths(const RoadSegment& anchor, GeoPoint previousPoint, const MatchedPosition& cur);

    GeoRect bounds_;
    IRoadGraphPtr roadGraph_;
    std::vector<LookAheadPath> paths_;
    RoadSegment anchor_;
    int32_t maxPathDistance_ = kMaxPathDistance;
    int32_t maxPathDepth_ = kMaxPathDepth;
};
