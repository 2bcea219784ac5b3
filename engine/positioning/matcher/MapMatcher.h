#pragma once
// Places each GPS fix on the road network: scores the map pieces near the fix by course,
// distance and route membership, prefers pieces on the roads ahead of the last match,
// keeps the last 100 positions, moves the position along the route in tunnels, falls back
// to the raw fix off the map, and predicts ten positions for the coming second.
// No lock of its own: the matcher module serialises every call.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/positioning/matcher/Forward.h"
#include "engine/positioning/matcher/MapArea.h"
#include "engine/positioning/matcher/MatchWeights.h"
#include "engine/positioning/matcher/MatchedPosition.h"
#include "engine/positioning/matcher/MatcherSettings.h"
#include "engine/positioning/matcher/MotionInterpolator.h"
#include "engine/positioning/matcher/PositionHistory.h"
#include "engine/positioning/matcher/RouteSegments.h"
#include "engine/routing/position/GpsFix.h"
#include "engine/routing/position/PositionInfo.h"

class MapMatcher {
public:
    // Matching mode: match only while a valid route is set.
    static constexpr int kMatchOnRouteOnly = 1;
    static constexpr int kAreaSizeWithGraph = 200;
    static constexpr int kAreaSizeWithoutGraph = 400;

    // Evaluation codes of a candidate.
    enum Code : int {
        kNoEarlierMatch = 1,
        kRepeated = 2,
        kOffRoute = 3,
        kOnRoute = 4,
        kRouteRejected = 6,
        kRaw = 7,
    };

    // Weight record kinds of SetWeights.
    static constexpr int kHighSpeedWeights = 0;
    static constexpr int kLowSpeedWeights = 1;
    static constexpr int kPedestrianWeights = 2;

    MapMatcher(IMapElementSourcePtr elementSource, IRoadGraphPtr graphSource, int matchingMode);
    virtual ~MapMatcher();
    MapMatcher(const MapMatcher&) = delete;
    MapMatcher& operator=(const MapMatcher&) = delete;

    // Matches the newest fix of the batch (oldest first); the others go to the history
    // unmatched. False for an empty batch and while matching waits for a route.
    virtual bool Match(const std::vector<GpsFix>& fixes);
    virtual void GetPosition(PositionInfo& out);
    [[nodiscard]] virtual bool GetLatestMatch(MatchedPosition& out);
    virtual void ReadSettings(const std::wstring& iniPath);
    virtual void SetRoute(IRouteItemCursorPtr route);
    virtual void SetRoadGraph(IRoadGraphPtr graphSource);
    virtual void SetIgnoreOneWay(bool ignore) { ignoreOneWay_ = ignore; }
    virtual bool GetIgnoreOneWay() const { return ignoreOneWay_; }
    // Forgets the trip: history, area, route pieces and prediction. Settings, weights,
    // flags and the route's validity stay.
    virtual void Reset();
    virtual void SetWeights(int kind, const MatchWeights& weights);
    virtual void ResetAll() { Reset(); }

    void SetGpsMode(int mode) { gpsMode_ = mode; }
    int GetGpsMode() const { return gpsMode_; }
    void GetLookAheadPaths(std::vector<std::vector<GeoPoint>>& out) const { area_->ExportPaths(out); }

    // The steps of a match, open for the module and for tests.
    [[nodiscard]] bool MatchPosition(MatchedPosition& cur);
    int EvaluateSegment(const MatchedPosition& cur, size_t index, bool onRoad, bool turning, MatchCandidate& out);
    int16_t OrientSegment(RoadSegment& segment, int course) const;
    bool CanMatch(const MatchedPosition& cur) const;
    int KeepLastMatch(const MatchedPosition& cur, MatchCandidate& out) const;
    // Scores the candidate by the evaluation code; true when it is kept.
    bool ScoreCandidate(int code, const MatchedPosition& cur, MatchCandidate& candidate) const;
    // Also replaces the process-wide previous fix by cur's.
    bool IsJump(const MatchedPosition& cur) const;
    bool IsTunnelCase(const MatchedPosition& cur) const;
    [[nodiscard]] bool EstimateTravel(MatchedPosition& cur, float& distance, int& speed);
    int AdvanceOnRoute(float distance, int speed, MatchCandidate& out);

    const MatcherSettings& GetSettings() const { return settings_; }
    MatcherSettings& Settings() { return settings_; }
    const MatchWeights& GetCurrentWeights() const { return weights_; }
    const PositionHistory& GetHistory() const { return *history_; }
    MapArea& GetArea() { return *area_; }
    const RouteSegments& GetRoute() const { return *route_; }
    bool IsRouteValid() const { return routeValid_; }

private:
    void ChooseWeights(const GpsFix& fix);
    void LoadArea(const MatchedPosition& cur, bool tunnelCase);
    // Keeps only the path candidates when one lies near enough, else drops the paths.
    void FilterByPaths(std::vector<MatchCandidate>& results);
    void FillFromSegment(const GpsFix& fix, const RoadSegment& segment, float distance, MatchCandidate& out) const;

    MatcherSettings settings_;
    IMapElementSourcePtr elementSource_;
    std::unique_ptr<PositionHistory> history_;
    std::unique_ptr<MapArea> area_;
    std::unique_ptr<RouteSegments> route_;
    bool ignoreOneWay_ = false;
    int gpsMode_ = 1;
    int lastSatellites_ = 0;
    std::unique_ptr<MotionInterpolator> interpolator_;
    MatchWeights weights_;
    IRoadGraphPtr graphSource_;
    int matchingMode_;
    bool routeValid_ = false;
};
