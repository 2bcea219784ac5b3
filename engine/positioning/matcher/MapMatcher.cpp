/*
 * Matches incoming fixes to roads and keeps the results in a history. Match loads the area around
 * the newest fix, picks weights for its speed, matches it, adds the motion prediction and stores
 * the entry; GetPosition later reads that entry back. The last matched entry in turn supplies the
 * anchor for the next area load. Area, route and interpolator are tied together: the interpolator
 * refers to the other two and must be rebuilt when the area is replaced.
 */
#include "engine/positioning/matcher/MapMatcher.h"

#include <utility>

#include "engine/positioning/matcher/AreaMetric.h"
#include "engine/positioning/matcher/IRouteItemCursor.h"
#include "engine/positioning/matcher/MatcherGeometry.h"

namespace {

// km/h at or below which the low-speed weights apply.
constexpr int kLowSpeedLimit = 9;

}  // namespace

// Members are initialised in declaration order, not in the order listed here. The area must come
// before graphSource_, whose initialiser empties the parameter the area copies, and settings_ must
// come before weights_.
MapMatcher::MapMatcher(IMapElementSourcePtr elementSource, IRoadGraphPtr graphSource, int matchingMode)
    : elementSource_(std::move(elementSource)),
      history_(std::make_unique<PositionHistory>()),
      area_(std::make_unique<MapArea>(elementSource_, graphSource)),
      route_(std::make_unique<RouteSegments>()),
      weights_(settings_.highSpeedWeights),
      graphSource_(std::move(graphSource)),
      matchingMode_(matchingMode) {
    if (area_->GetRoadGraph() != nullptr) settings_.areaSize = kAreaSizeWithGraph;
    interpolator_ = std::make_unique<MotionInterpolator>(*area_, *route_);
}

MapMatcher::~MapMatcher() = default;

// The last fix is the one to match; the ones before it only enter the history, without candidates.
// The result says whether that last fix was matched.
bool MapMatcher::Match(const std::vector<GpsFix>& fixes) {
    if (fixes.empty()) return false;
    AreaMetric::Instance().SetScale(settings_.areaSize);
    for (size_t i = 0; i + 1 < fixes.size(); ++i) {
        if (IsNullPosition(fixes[i])) continue;
        MatchedPosition earlier;
        earlier.fix = fixes[i];
        history_->Push(earlier);
    }
    MatchedPosition cur;
    cur.fix = fixes.back();
    // In this mode without a valid route nothing is loaded, and the current fix does not enter the
    // history.
    if (matchingMode_ == kMatchOnRouteOnly && !routeValid_) return false;

    const bool tunnelCase = IsTunnelCase(cur);
    LoadArea(cur, tunnelCase);
    // Tested after the load, which may have kept or built paths from the old anchor. After a jump
    // both those paths and the history must go before matching, or the old place would influence
    // the new match.
    if (!tunnelCase && IsJump(cur)) {
        area_->ClearPaths();
        history_->Clear();
    }
    ChooseWeights(cur.fix);
    const bool result = MatchPosition(cur);
    if (cur.HasCandidate()) {
        // The predictions are written into the best candidate before the push, because GetPosition
        // takes them from the history entry.
        interpolator_->Update(cur, ignoreOneWay_);
        MatchCandidate& best = cur.candidates.front();
        for (int i = 0; i < MatchCandidate::kPredictions; ++i) {
            best.predictedPoints[i] = interpolator_->PredictedPoints()[i];
            best.predictedHeadings[i] = interpolator_->PredictedHeadings()[i];
            best.predictedSpeeds[i] = interpolator_->PredictedSpeeds()[i];
        }
    }
    // Stored even when matching failed, so GetPosition can still report the plain fix.
    history_->Push(cur);
    lastSatellites_ = cur.fix.satellites;
    return result;
}

// Without an earlier match the anchor stays at its default, and no look-ahead paths are asked for
// in a tunnel case.
void MapMatcher::LoadArea(const MatchedPosition& cur, bool tunnelCase) {
    RoadSegment anchor;
    GeoPoint previousPoint;
    MatchedPosition latest;
    if (history_->LatestMatched(latest) && latest.HasCandidate() && latest.Best().segmentId != -1) {
        anchor = latest.Best().segment;
        previousPoint = latest.Best().point;
    }
    // Each try widens the square until a road piece turns up: an areaSize of 400 gives 400 m, then
    // 800 m, then 1200 m, up to the configured number of tries. If all fail, matching goes on with
    // an empty area.
    for (int k = 1; k <= settings_.maxTryMapDataLoad; ++k)
        if (area_->Load(anchor, previousPoint, cur, settings_.areaSize * k, ignoreOneWay_, !tunnelCase)) break;
}

// Ignoring one-way rules selects the pedestrian weights at any speed. Otherwise 9 km/h still takes
// the low-speed set and 10 km/h the high-speed one.
void MapMatcher::ChooseWeights(const GpsFix& fix) {
    if (ignoreOneWay_)
        weights_ = settings_.pedestrianWeights;
    else if (fix.speed <= kLowSpeedLimit)
        weights_ = settings_.lowSpeedWeights;
    else
        weights_ = settings_.highSpeedWeights;
}

void MapMatcher::GetPosition(PositionInfo& out) {
    MatchedPosition entry;
    if (!history_->Latest(entry)) entry = MatchedPosition{};
    // Cleared first, so the match fields hold defaults, not values from an earlier call, when the
    // entry has no candidate.
    out = PositionInfo{};
    static_cast<GpsFix&>(out) = entry.fix;
    if (!entry.HasCandidate()) return;
    const MatchCandidate& best = entry.Best();
    out.matchedPoint = best.point;
    out.segmentStart = best.segmentStart;
    out.segmentEnd = best.segmentEnd;
    out.segmentId = best.segmentId;
    out.segmentId2 = best.segmentId2;
    out.matchedHeading = best.heading;
    out.matchedSpeed = best.speed;
    out.matchFlag = best.onMapPiece;
    // The candidate's arrays hold kPredictions values, so kPredictedCount must not exceed that.
    for (int i = 0; i < PositionInfo::kPredictedCount; ++i) {
        out.predictedPoints[static_cast<size_t>(i)] = best.predictedPoints[i];
        out.predictedHeadings[static_cast<size_t>(i)] = best.predictedHeadings[i];
        out.predictedSpeeds[static_cast<size_t>(i)] = best.predictedSpeeds[i];
    }
    out.onRoute = best.onRoute;
    out.deadReckoned = best.deadReckoned;
}

bool MapMatcher::GetLatestMatch(MatchedPosition& out) { return history_->Latest(out); }

void MapMatcher::ReadSettings(const std::wstring& iniPath) { settings_.Read(iniPath); }

void MapMatcher::SetRoute(IRouteItemCursorPtr route) {
    // Has to be read before the pointer is moved into the route below.
    routeValid_ = route != nullptr && route->IsValid();
    route_->Load(std::move(route));
}

void MapMatcher::SetRoadGraph(IRoadGraphPtr graphSource) {
    area_->SetRoadGraph(graphSource);
    settings_.areaSize = area_->GetRoadGraph() != nullptr ? kAreaSizeWithGraph : kAreaSizeWithoutGraph;
    // Kept besides the area's own reference so that Reset can hand the graph to the new area.
    graphSource_ = std::move(graphSource);
}

// Starts again with an empty history and area. Settings, weights and the road graph stay, and the
// route object is emptied in place.
void MapMatcher::Reset() {
    history_ = std::make_unique<PositionHistory>();
    // The interpolator refers to the area: it goes first.
    interpolator_.reset();
    area_ = std::make_unique<MapArea>(elementSource_, graphSource_);
    route_->ClearSegments();
    interpolator_ = std::make_unique<MotionInterpolator>(*area_, *route_);
}

// Changes only the stored settings; the next Match that reaches ChooseWeights puts them to use. An
// unknown kind is ignored.
void MapMatcher::SetWeights(int kind, const MatchWeights& weights) {
    switch (kind) {
        case kHighSpeedWeights: settings_.highSpeedWeights = weights; break;
        case kLowSpeedWeights: settings_.lowSpeedWeights = weights; break;
        case kPedestrianWeights: settings_.pedestrianWeights = weights; break;
        default: break;
    }
}
