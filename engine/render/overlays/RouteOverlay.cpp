#include "engine/render/overlays/RouteOverlay.h"

#include <new>
#include <utility>

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/render/engine/MapDrawingEngine.h"
#include "engine/render/overlays/RouteItemPointIterator.h"
#include "engine/render/overlays/RouteSectionPointIterator.h"
#include "engine/routing/display/RouteShapeSet.h"
#include "engine/routing/position/PositionInfo.h"
#include "foundation/geo/IntegerGeometry.h"

namespace {

// A kept point must lie more than 5 pixels from the last one.
constexpr int kMinSquaredPixels = 25;
// Up to this many unseen segments in a row stay inside the run.
constexpr int kMaxMisses = 2;

// Cohen-Sutherland region code against the view.
uint32_t Outcode(const GeoPoint& p, const GeoRect& v) {
    uint32_t code = 0;
    if (p.x < v.x0) code |= 1;
    if (p.x > v.x1) code |= 2;
    if (p.y > v.y1) code |= 4;
    if (p.y < v.y0) code |= 8;
    return code;
}

// The points of the list's routes as one walk: from the first route that is there, on to
// the next one until the list ends or has a gap.
template <class PointIterator>
class RouteListWalk {
public:
    RouteListWalk(const RouteDisplayList& list, int32_t startId) : list_(list) {
        while (index_ < list_.Count() && !list_.At(index_)) ++index_;
        if (index_ < list_.Count()) it_ = Open(list_.At(index_), startId);
        SkipFinished();
    }
    bool AtEnd() const { return it_.AtEnd(); }
    const GeoPoint& Current() const { return *it_.Current(); }
    void Advance() {
        it_.Advance();
        SkipFinished();
    }

private:
    static RouteSectionPointIterator Open(const RouteShapePtr& route, int32_t startId, RouteSectionPointIterator*) {
        return RouteSectionPointIterator(route, startId);
    }
    static RouteItemPointIterator Open(const RouteShapePtr& route, int32_t startId, RouteItemPointIterator*) {
        return RouteItemPointIterator(route->Route(), startId);
    }
    static PointIterator Open(const RouteShapePtr& route, int32_t startId) {
        return Open(route, startId, static_cast<PointIterator*>(nullptr));
    }
    void SkipFinished() {
        while (it_.AtEnd() && index_ + 1 < list_.Count() && list_.At(index_ + 1)) {
            ++index_;
            it_ = Open(list_.At(index_), -1);
        }
    }

    const RouteDisplayList& list_;
    size_t index_ = 0;
    PointIterator it_;
};

}  // namespace

RouteOverlay::RouteOverlay(MapDrawingEngine& engine, MapDatabasePtr levelDatabase)
    : engine_(engine), levelDatabase_(std::move(levelDatabase)) {}

void RouteOverlay::OnPosition(const PositionInfo& record) {
    routeSectionId_ = record.onRoute != 0 ? record.segmentId : record.segmentId2;
}

void RouteOverlay::DrawAhead(IDrawingContext*, const RouteDisplayListPtr& routes, int styleClass) {
    if (!routes) return;
    RouteListWalk<RouteSectionPointIterator> walk(*routes, routeSectionId_);
    CollectRuns(walk, styleClass);
}

void RouteOverlay::DrawWhole(IDrawingContext*, const RouteDisplayListPtr& routes, int styleClass) {
    if (!routes) return;
    RouteListWalk<RouteItemPointIterator> walk(*routes, -1);
    CollectRuns(walk, styleClass);
}

bool RouteOverlay::SegmentSeen(const GeoPoint& a, const GeoPoint* b, const GeoRect& view, bool tilted) {
    if (b == nullptr) return true;
    if (!tilted) {
        const uint32_t ca = Outcode(a, view), cb = Outcode(*b, view);
        return ca == 0 || cb == 0 || (ca & cb) == 0;
    }
    ScreenPoint sa, sb;
    return engine_.ProjectSegment(a, *b, sa, sb) && (engine_.IsOnScreen(sa) || engine_.IsOnScreen(sb));
}

void RouteOverlay::Flush(int styleClass) {
    // A lone point shows nothing; it comes about where the last point of a route outside
    // the view counts as seen.
    if (run_.size() > 1) engine_.DrawShape(run_, static_cast<uint16_t>(styleClass));
    run_.clear();
}

template <class Walk>
void RouteOverlay::CollectRuns(Walk& walk, int styleClass) {
    const GeoRect view = engine_.GetVisibleArea();
    const bool tilted = engine_.Is3DMode();
    run_.clear();
    bool searching = true;
    int misses = 0;
    while (!walk.AtEnd()) {
        if (searching) {
            const GeoPoint a = walk.Current();
            walk.Advance();
            if (SegmentSeen(a, walk.AtEnd() ? nullptr : &walk.Current(), view, tilted)) {
                run_.push_back(a);
                misses = 0;
                searching = false;
            } else if (++misses > kMaxMisses && !run_.empty()) {
                Flush(styleClass);
            }
            continue;
        }
        // The segment that starts at a kept point is tested next, so that point may stand
        // twice in the run.
        const GeoPoint c = walk.Current();
        ScreenPoint from, to;
        if (engine_.ProjectSegment(run_.back(), c, from, to) &&
            static_cast<int64_t>(PointDistanceSquared(from, to)) > kMinSquaredPixels) {
            run_.push_back(c);
            searching = true;
        } else {
            walk.Advance();
        }
    }
    if (!run_.empty()) Flush(styleClass);
}

std::unique_ptr<IRouteOverlay> MakeRouteOverlay(MapDrawingEngine& engine, const MapDatabasePtr& levelDatabase) {
    return std::unique_ptr<IRouteOverlay>(new (std::nothrow) RouteOverlay(engine, levelDatabase));
}
