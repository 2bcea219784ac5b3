// The matcher's per-fix candidates: which map pieces near the fix are kept and how they score.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/positioning/matcher/AreaMetric.h"
#include "engine/positioning/matcher/JumpCheckRecord.h"
#include "engine/positioning/matcher/MapMatcher.h"
#include "engine/positioning/matcher/MatcherGeometry.h"
#include "foundation/geo/PlanarGeometry.h"

namespace {

// A score must be above this for a candidate on a map piece to be kept.
constexpr double kLowestKeptScore = 0.3;
// Degrees: a piece pointing further away from the course is turned round.
constexpr int kReverseAbove = 90;
// Metres within which a route piece still earns the route weight.
constexpr float kRouteDistance = 50.0f;
// Course changes summing above this while off the road count as turning.
constexpr int kTurningDegrees = 6;
// km/h by which the distance driven since the last fix may differ from the reported speed.
constexpr int kJumpSpeed = 100;
// Metres, the start value for the nearest path candidate; it lies far above the default
// inPathThreshold of 50.
constexpr float kNoPathCandidate = 1000.0f;

}  // namespace

// Takes one of three ways: advance along the route, repeat the last match when the fix is unfit,
// or score the nearby map pieces. At least the raw candidate is always added, so Best() is valid
// afterwards. cur.candidates must be empty on entry, because results are appended and the front
// entry counts as the best.
bool MapMatcher::MatchPosition(MatchedPosition& cur) {
    std::vector<MatchCandidate> results;
    float distance = 0.0f;
    int speed = 0;
    const bool drApplies = EstimateTravel(cur, distance, speed);
    MatchCandidate candidate;
    if (drApplies) {
        const int code = AdvanceOnRoute(distance, speed, candidate);
        if (code == kOnRoute) {
            candidate.deadReckoned = 1;
            // AdvanceOnRoute resets the candidate, so deadReckoned can only be set after it
            // returns.
            if (ScoreCandidate(kOnRoute, cur, candidate)) results.push_back(candidate);
        } else if (ScoreCandidate(KeepLastMatch(cur, candidate), cur, candidate)) {
            results.push_back(candidate);
        }
    } else if (!CanMatch(cur)) {
        // KeepLastMatch fills candidate while the arguments are evaluated, so ScoreCandidate
        // already sees the repeated match.
        if (ScoreCandidate(KeepLastMatch(cur, candidate), cur, candidate)) results.push_back(candidate);
    } else {
        const bool onRoad = history_->AllNearRoad(settings_.numberNonDigitized,
                                                  static_cast<float>(settings_.maxDistToNonDigitized));
        bool turning = false;
        if (!ignoreOneWay_ && !history_->LatestOnRoad(1)) {
            int sum = 0;
            const int h = history_->HeadingChange(3, sum);
            if (h > 0) {
                // Example: earlier changes summing to 4, last heading 90 and course 93 give 7,
                // which is above 6 and counts as turning.
                sum += HeadingDifference(h, cur.fix.course);
                turning = sum > kTurningDegrees;
            }
        }
        // ApplyLimits puts a count below 1 back to the default; a negative one would become huge
        // in this cast.
        const size_t checks = std::min(static_cast<size_t>(settings_.numberMapSegmentCheck),
                                       area_->GetSegments().size());
        for (size_t i = 0; i < checks; ++i) {
            const int code = EvaluateSegment(cur, i, onRoad, turning, candidate);
            if (ScoreCandidate(code, cur, candidate)) results.push_back(candidate);
        }
    }

    // Must run before the sort, since it lowers scores and so changes which candidate comes first.
    if (area_->HasPaths()) FilterByPaths(results);
    if (results.empty()) {
        MatchCandidate raw = MatchCandidate::Raw(cur.fix);
        raw.rawQuality = MatchCandidateBase::kRawQualityUsed;
        results.push_back(raw);
        area_->ClearPaths();
    } else {
        // Equal scores keep their evaluation order, so results are repeatable.
        std::stable_sort(results.begin(), results.end(),
                         [](const MatchCandidate& a, const MatchCandidate& b) { return a.score > b.score; });
    }
    cur.candidates.insert(cur.candidates.end(), results.begin(), results.end());
    if (settings_.reCalcSpeed) {
        // The recalculated speed is not used: the fix's own speed stays.
        MatchCandidate duplicate = cur.Best();
        (void)history_->RecalculateSpeed(cur, duplicate);
    }
    cur.matched = true;
    cur.drApplies = drApplies;
    return true;
}

// With the default threshold of 50, a path candidate 30 m away sets the scores of all candidates
// off the paths to 0, but they stay in the list as lower choices. At 50 m or more the scores stay
// and the paths are dropped, so the next fix is not tied to them.
void MapMatcher::FilterByPaths(std::vector<MatchCandidate>& results) {
    std::vector<bool> onPath(results.size());
    bool any = false;
    float nearest = kNoPathCandidate;
    for (size_t i = 0; i < results.size(); ++i) {
        onPath[i] = area_->IsOnPath(results[i].segment);
        if (!onPath[i]) continue;
        any = true;
        nearest = std::min(nearest, results[i].distance);
    }
    if (any && nearest < static_cast<float>(settings_.inPathThreshold)) {
        for (size_t i = 0; i < results.size(); ++i)
            if (!onPath[i]) results[i].score = 0.0f;
    } else {
        area_->ClearPaths();
    }
}

int MapMatcher::EvaluateSegment(const MatchedPosition& cur, size_t index, bool onRoad, bool turning,
                                MatchCandidate& out) {
    RoadSegment segment;
    float d = 0.0f;
    if (!area_->GetNearest(cur, index, segment, d)) {
        out = MatchCandidate::Raw(cur.fix);
        return kRaw;
    }
    const int course = cur.fix.course;
    // With course 10 a piece heading 200 is 170 degrees away and gets turned; one exactly 90 away
    // stays. This comes before the route lookup, which gets the piece as turned here.
    if (HeadingDifference(segment.Heading(false, false), course) > kReverseAbove) segment.Reverse();

    RoadSegment routePiece;
    bool onRoute = route_->FindRouteSegment(segment, routePiece);
    int code = onRoute ? kOnRoute : kOffRoute;
    int16_t h = 0;
    if (code == kOffRoute) {
        h = OrientSegment(segment, course);
    } else {
        h = segment.Heading(false, false);
        // A rejected route piece is still scored by course and distance, but without the route
        // weight. The negated comparison also rejects a distance that is not a number.
        if (!(d <= kRouteDistance) || HeadingDifference(routePiece.Heading(false, false), course) > kReverseAbove) {
            code = kRouteRejected;
            onRoute = false;
        }
    }
    FillFromSegment(cur.fix, segment, d, out);
    // FillFromSegment resets the whole candidate, so route flag and heading have to be written
    // after it.
    out.onRoute = onRoute ? 1 : 0;
    out.heading = h;

    // Example with the limit at 70 and a piece 80 m away: if onRoad is false, the raw fix becomes
    // a candidate with score 0. If onRoad is true, the piece keeps its code here, but
    // ScoreCandidate drops it for its distance.
    const bool tooFar = !onRoad && d > static_cast<float>(settings_.maxDistToNonDigitized);
    if (tooFar || turning) {
        out = MatchCandidate::Raw(cur.fix);
        out.distance = d;
        // A GPS course means little at very low speed, so the heading of the piece is used
        // instead.
        if (out.speed <= settings_.minGpsSpeed) out.heading = h;
        return kRaw;
    }
    return code;
}

void MapMatcher::FillFromSegment(const GpsFix& fix, const RoadSegment& segment, float distance,
                                 MatchCandidate& out) const {
    // The caller reuses one candidate for all pieces; the reset keeps values of the previous piece
    // out.
    out = MatchCandidate{};
    out.point = ClosestPointOnSegment(FixPosition(fix), segment.start, segment.end);
    out.segmentStart = segment.start;
    out.segmentEnd = segment.end;
    out.segmentId = segment.id;
    out.segmentId2 = segment.id;
    out.onMapPiece = 1;
    out.speed = fix.speed;
    out.distance = distance;
    out.segment = segment;
}

int16_t MapMatcher::OrientSegment(RoadSegment& segment, int course) const {
    // A one-way piece ends up with the heading of its allowed direction, so driving against
    // it costs the course term; a two-way piece with the direction nearer the course.
    const int h1 = segment.Heading(true, ignoreOneWay_);
    // h1 is read before either turn, so both tests judge the same heading: the first lines the
    // piece up with h1, the second turns it when h1 points away from the course.
    if (HeadingDifference(h1, segment.Heading(false, false)) > kReverseAbove) segment.Reverse();
    if (HeadingDifference(course, h1) > kReverseAbove) segment.Reverse();
    return segment.Heading(true, ignoreOneWay_);
}

bool MapMatcher::CanMatch(const MatchedPosition& cur) const {
    const float hdop = cur.fix.hdop;
    // A negative HDOP counts as unusable; a value equal to the limit still passes.
    if (hdop < 0.0f || hdop > static_cast<float>(settings_.maxValidGpsHdop) || IsNullPosition(cur.fix)) return false;
    if (cur.fix.speed > settings_.minGpsSpeed) return true;
    // Standing: only right after start-up is the fix matched.
    return !history_->AnyFasterThan(settings_.minGpsSpeed);
}

// The copy keeps the score it earned earlier, because ScoreCandidate leaves kRepeated untouched.
// Without an earlier match the raw result is refused there, and MatchPosition then adds its own
// raw candidate.
int MapMatcher::KeepLastMatch(const MatchedPosition& cur, MatchCandidate& out) const {
    MatchedPosition latest;
    if (history_->LatestMatched(latest) && latest.HasCandidate()) {
        out = latest.Best();
        out.speed = cur.fix.speedState >= 0 ? cur.fix.speed : 0;
        out.deadReckoned = 0;
        return kRepeated;
    }
    out = MatchCandidate::Raw(cur.fix);
    return kNoEarlierMatch;
}

// Example with the high speed weights 0.35, 0.35 and 0.30: if both falloffs give 0.4, a piece off
// the route scores 0.28 and is dropped, while the same piece on the route scores 0.58 and is kept.
bool MapMatcher::ScoreCandidate(int code, const MatchedPosition& cur, MatchCandidate& candidate) const {
    switch (code) {
        case 0:
        case kNoEarlierMatch: candidate.score = 0.0f; return false;
        case kRepeated: return true;
        case kOffRoute:
        case kOnRoute:
        case 5:
        case kRouteRejected: {
            if (candidate.segmentId == -1) {
                candidate.score = 0.0f;
            } else {
                const float course =
                    static_cast<float>(HeadingDifference(cur.fix.course, candidate.heading));
                candidate.score = weights_.courseWeight * weights_.courseFalloff->Evaluate(course) +
                                  weights_.distanceWeight * weights_.distanceFalloff->Evaluate(candidate.distance);
                if (code == kOnRoute) candidate.score += weights_.routeWeight;
            }
            if (candidate.distance > static_cast<float>(settings_.maxDistToNonDigitized)) return false;
            // Compared as double: 0.30f is slightly above 0.3, so the default route weight alone
            // is just enough.
            return static_cast<double>(candidate.score) > kLowestKeptScore;
        }
        case kRaw: candidate.score = 0.0f; return true;
        default: return true;
    }
}

// Example: 50 m since the previous fix gives v = -180; at a reported 50 km/h the difference is
// 130, above 100, so it is a jump. With 30 m, v is -108 and the difference of 58 is none.
bool MapMatcher::IsJump(const MatchedPosition& cur) const {
    JumpCheckRecord& record = JumpCheckRecord::Instance();
    const GpsFix& previous = record.GetPrevious();
    bool jump = false;
    if (previous.longitude != 0.0f && previous.latitude != 0.0f && !IsNullPosition(cur.fix)) {
        const float d = AreaDistance(FixPosition(previous), FixPosition(cur.fix));
        // Metres since the previous fix taken as metres per second, in km/h.
        const double v = std::trunc(std::trunc(static_cast<double>(d)) * -3.6);
        jump = std::abs(static_cast<double>(-cur.fix.speed) - v) > kJumpSpeed;
    }
    // Stored even after a jump, so the next fix is compared with the new place.
    record.SetPrevious(cur.fix);
    return jump;
}
