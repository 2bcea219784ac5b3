/*
 * Turns the newest match into ten samples for the coming second, using the speed change since the
 * previous update. Update walks the road pieces ahead, builds a path from them and samples it;
 * where that is impossible, Fill writes one position into all samples. The flag hasPrediction_
 * decides which position Fill uses, so the order of clearing it and calling Fill matters. Updates
 * must come in the order of the fixes, since point, speed and end heading carry over.
 */
#include "engine/positioning/matcher/MotionInterpolator.h"

#include <cmath>

#include "engine/positioning/matcher/MapArea.h"
#include "engine/positioning/matcher/MatchedPosition.h"
#include "engine/positioning/matcher/PathSampler.h"
#include "engine/positioning/matcher/RouteSegments.h"

void MotionInterpolator::Update(const MatchedPosition& cur, bool ignoreOneWay) {
    if (!cur.HasCandidate()) return;
    const MatchCandidate& best = cur.Best();
    const int speed = best.speed;
    // -1 marks the first update; it then counts as driven without a speed change.
    if (previousSpeed_ == -1) previousSpeed_ = speed;
    pieces_.clear();
    segment_ = best.segment;
    point_ = best.point;
    // The speed change of the last second goes on for half a second more.
    predictedDistance_ = static_cast<float>(speed + (speed - previousSpeed_) / 2) * (1.0f / 3.6f);
    const bool samePoint = point_ == previousPoint_;

    if (predictedDistance_ > 0.0f && best.segmentId != -1 && !samePoint) {
        bool uTurn = false;
        const bool ok = best.onRoute != 0
                            ? route_.Walk(segment_, point_, predictedDistance_, pieces_, uTurn)
                            : area_.WalkAhead(segment_, point_, best.heading, predictedDistance_, ignoreOneWay, pieces_);
        PathSampler sampler;
        RoadSegment lastPiece;
        if (!ok || pieces_.empty() || uTurn ||
            !BuildPath(predictedDistance_, point_, pieces_, sampler.points, sampler.cumulative, sampler.startHeading,
                       sampler.endHeading, lastPiece)) {
            // Fill runs while the flag is still set, so the end of the last prediction is held for
            // one update; a second failure in a row falls back to the matched point.
            Fill(cur);
            hasPrediction_ = false;
            return;
        }
        const int pathEndHeading = sampler.endHeading;
        // The heading is held while the road keeps its direction.
        if (sampler.endHeading == previousEndHeading_) sampler.startHeading = sampler.endHeading;
        // Speeds run from the previous to the current one: from 50 to 54 the step is 0.4, giving
        // 50 for sample 0 and 54 for sample 9 after rounding.
        const float step = static_cast<float>(speed - previousSpeed_) * 0.1f;
        sampler.length = predictedDistance_;
        sampler.count = kSamples;
        for (int i = 0; i < kSamples; ++i) {
            predictedSpeeds_[i] =
                static_cast<int16_t>(std::trunc(static_cast<float>(i) * step + 0.5f + static_cast<float>(previousSpeed_)));
            sampler.Sample(i, predictedPoints_[i], predictedHeadings_[i]);
        }
        endPoint_ = predictedPoints_[kSamples - 1];
        endSpeed_ = predictedSpeeds_[kSamples - 1];
        endHeading_ = predictedHeadings_[kSamples - 1];
        hasPrediction_ = true;
        previousPoint_ = point_;
        previousSpeed_ = speed;
        previousEndHeading_ = pathEndHeading;
        return;
    }

    // A vehicle that did not move stays at the end of the last prediction once more.
    if (samePoint) {
        Fill(cur);
        hasPrediction_ = false;
    } else {
        // Cleared before Fill here, so a vehicle that moved without a usable path is shown at its
        // new match and not at the old prediction.
        hasPrediction_ = false;
        Fill(cur);
    }
    previousPoint_ = point_;
    previousSpeed_ = speed;
}

void MotionInterpolator::Fill(const MatchedPosition& cur) {
    for (int i = 0; i < kSamples; ++i) {
        if (hasPrediction_) {
            predictedPoints_[i] = endPoint_;
            predictedHeadings_[i] = endHeading_;
            predictedSpeeds_[i] = endSpeed_;
        } else if (cur.HasCandidate()) {
            predictedPoints_[i] = cur.Best().point;
            predictedHeadings_[i] = cur.Best().heading;
            predictedSpeeds_[i] = cur.Best().speed;
        }
    }
}
