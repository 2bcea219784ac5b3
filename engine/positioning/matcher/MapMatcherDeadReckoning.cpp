// Tunnel mode: while the fixes are poor, the position moves along the route by the distance
// driven since the last good match.
#include <cstdint>
#include <cstdlib>

#include "engine/positioning/matcher/MapMatcher.h"
#include "engine/positioning/matcher/MatcherGeometry.h"
#include "engine/positioning/matcher/PathSampler.h"

namespace {

// A fix that carries a travelled distance instead of a position.
constexpr int16_t kDistanceOnly = -2;

// Modes in which a poor fix may be replaced by dead reckoning. EstimateTravel demands a nearby
// tunnel only in mode 2, and takes the speed from the current fix only in mode 4.
bool DeadReckoningMode(int gpsMode) { return gpsMode == 2 || gpsMode == 3 || gpsMode == 4; }

}  // namespace

bool MapMatcher::IsTunnelCase(const MatchedPosition& cur) const {
    if (cur.fix.positionState == kDistanceOnly) return true;
    const float hdop = cur.fix.hdop;
    // A negative HDOP counts as poor. With the default limits 40 and 51, a fix at 45 is a tunnel
    // case in modes 2 to 4, yet CanMatch can still accept it when dead reckoning does not apply.
    if (hdop >= 0.0f && !(hdop > static_cast<float>(settings_.maxValidGpsHdopForTunnel))) return false;
    return DeadReckoningMode(gpsMode_);
}

// Returns true when dead reckoning applies, even if the distance or speed is zero; AdvanceOnRoute
// then answers kRepeated and the last match is held.
bool MapMatcher::EstimateTravel(MatchedPosition& cur, float& distance, int& speed) {
    distance = 0.0f;
    speed = 0;
    if (cur.fix.positionState == kDistanceOnly) {
        distance = cur.fix.distance;
        speed = cur.fix.speed;
        return true;
    }
    const float hdop = cur.fix.hdop;
    if (hdop >= 0.0f && !(hdop > static_cast<float>(settings_.maxValidGpsHdopForTunnel))) return false;

    MatchedPosition last;
    const bool haveLast = history_->LatestMatched(last);
    bool near = false;
    if (gpsMode_ == 2)
        near = haveLast && last.HasCandidate() && area_->IsNearTunnel(last.Best().point, settings_.tunnelAreaSize);
    else if (gpsMode_ == 3 || gpsMode_ == 4)
        near = true;
    if (!near || !haveLast) return false;

    bool ok = false;
    if (gpsMode_ == 4) {
        ok = cur.fix.speedState >= 0;
        if (ok) speed = cur.fix.speed;
    } else {
        MatchedPosition good;
        ok = history_->LastMatchedWithSegment(good);
        if (ok) speed = good.fix.speed;
    }
    // Times are whole seconds since 1970, so a drive across midnight counts right.
    const int64_t seconds = std::llabs(static_cast<int64_t>(cur.fix.utcTime) - static_cast<int64_t>(last.fix.utcTime));
    // Example: 72 km/h over 5 s adds 100 m to what the latest matched entry had already gathered.
    distance = static_cast<float>(speed) * (1.0f / 3.6f) * static_cast<float>(seconds) + last.drDistance;
    // Stored so that the next fix can add its own seconds to this sum.
    cur.drDistance = distance;
    return ok;
}

// Walks the whole distance from the last match with a segment, not from the latest estimate, which
// is why EstimateTravel passes a running sum. kRepeated tells the caller that out was not filled.
int MapMatcher::AdvanceOnRoute(float distance, int speed, MatchCandidate& out) {
    if (!(distance > 0.0f) || speed <= 0) return kRepeated;
    area_->ClearPaths();
    MatchedPosition good;
    if (!route_->HasSegments() || !history_->LastMatchedWithSegment(good)) return kRepeated;
    const MatchCandidate& c = good.Best();

    std::vector<RoadSegment> pieces;
    bool uTurn = false;
    RoadSegment last;
    GeoPoint point;
    int16_t outSpeed = static_cast<int16_t>(speed);
    if (route_->Walk(c.segment, c.point, distance, pieces, uTurn)) {
        PathSampler sampler;
        if (!BuildPath(distance, c.point, pieces, sampler.points, sampler.cumulative, sampler.startHeading,
                       sampler.endHeading, last))
            return kRepeated;
        sampler.length = distance;
        // With two samples over the full length, index 1 is the last one and becomes the new
        // position.
        sampler.count = 2;
        int16_t unusedHeading = 0;
        sampler.Sample(1, point, unusedHeading);
    } else if (!pieces.empty()) {
        // The route ends inside the tunnel: the vehicle waits at its end.
        last = route_->GetLastSegment();
        point = last.end;
        outSpeed = 0;
    } else {
        return kRepeated;
    }
    out = MatchCandidate{};
    out.point = point;
    // Zero rather than kNoDistance: the point lies on the piece itself, and the distance term is
    // evaluated for 0 m.
    out.distance = 0.0f;
    out.onRoute = 1;
    out.onMapPiece = 1;
    out.speed = outSpeed;
    out.heading = last.Heading(false, false);
    out.segment = last;
    out.segmentId = last.id;
    out.segmentId2 = last.id;
    out.segmentStart = last.start;
    out.segmentEnd = last.end;
    return kOnRoute;
}
