/*
 * Stores matcher positions in a ring and answers questions about them by walking from the newest
 * entry to the oldest. Push advances last_ and writes there; the scanning queries share
 * FromNewest, whose visitor returns false to end the walk. Latest and Previous share cursor_
 * instead, so a walk with Previous has to begin with Latest. A copy in lastMatched_ outlives both
 * Clear and the overwriting of its slot.
 */
#include "engine/positioning/matcher/PositionHistory.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/positioning/matcher/AreaMetric.h"
#include "engine/positioning/matcher/MatcherGeometry.h"

namespace {

// One step back from cursor in a ring whose newest slot is last; false once it would
// wrap before the ring is full or come round to last again.
bool StepBack(int& cursor, int count, int last) {
    // With three entries the walk goes through slots 2, 1, 0 and ends. In a full ring whose newest
    // slot is 4 it goes from 4 down to 0, on from 99 down to 5, and ends on meeting 4 again.
    if (cursor > 0) {
        --cursor;
    } else if (count == PositionHistory::kSlots) {
        cursor = PositionHistory::kSlots - 1;
    } else {
        return false;
    }
    return cursor != last;
}

bool IsCounted(const MatchedPosition& e) { return e.matched && e.HasCandidate(); }

}  // namespace

template <class Visit>
void PositionHistory::FromNewest(Visit&& visit) const {
    if (last_ < 0 || count_ <= 0) return;
    int at = last_;
    do {
        if (!visit(entries_[at])) return;
    } while (StepBack(at, count_, last_));
}

void PositionHistory::Push(const MatchedPosition& entry) {
    if (entry.matched && !entry.drApplies) lastMatched_ = entry;
    ++last_;
    if (last_ >= kSlots) {
        last_ = 0;
        count_ = kSlots;
    } else if (count_ < kSlots) {
        ++count_;
    }
    entries_[last_] = entry;
}

bool PositionHistory::Latest(MatchedPosition& out) {
    cursor_ = 0;
    if (last_ < 0 || count_ <= 0) return false;
    cursor_ = last_;
    out = entries_[cursor_];
    return true;
}

bool PositionHistory::Previous(MatchedPosition& out) {
    if (last_ < 0 || count_ <= 0 || !StepBack(cursor_, count_, last_)) return false;
    out = entries_[cursor_];
    return true;
}

// Unlike lastMatched_, this also finds entries matched while dead reckoning applied, and it finds
// nothing after Clear.
bool PositionHistory::LatestMatched(MatchedPosition& out) const {
    bool found = false;
    FromNewest([&](const MatchedPosition& e) {
        if (!e.matched) return true;
        out = e;
        found = true;
        return false;
    });
    return found;
}

bool PositionHistory::LastMatchedWithSegment(MatchedPosition& out) const {
    if (!lastMatched_.matched || !lastMatched_.HasCandidate() || lastMatched_.Best().segmentId == -1) return false;
    out = lastMatched_;
    return true;
}

// When fewer than count entries qualify, those present decide; when none does, the answer is
// false.
bool PositionHistory::LatestOnRoad(int count) const {
    bool result = true;
    int seen = 0;
    FromNewest([&](const MatchedPosition& e) {
        if (!IsCounted(e)) return true;
        result = result && e.Best().onMapPiece != 0;
        ++seen;
        return seen < count && result;
    });
    return seen > 0 && result;
}

int PositionHistory::HeadingChange(int count, int& sum) const {
    sum = 0;
    int result = -1;
    int previousCourse = -1;
    int seen = 0;
    FromNewest([&](const MatchedPosition& e) {
        if (!e.matched) {
            // An unmatched entry met before count moving ones were seen turns the result to 0,
            // while sum keeps what was added up to then.
            result = 0;
            return false;
        }
        if (!e.HasCandidate() || e.Best().speed <= kMovingSpeed) return true;
        const int course = e.fix.course;
        // The first moving entry is compared with its own course, so differences between entries
        // start with the second.
        if (seen == 0) previousCourse = result = course;
        sum += HeadingDifference(previousCourse, course);
        previousCourse = course;
        ++seen;
        return seen < count;
    });
    return result;
}

bool PositionHistory::AllNearRoad(int count, float maxDistance) const {
    bool result = true;
    int seen = 0;
    FromNewest([&](const MatchedPosition& e) {
        if (!IsCounted(e)) return true;
        ++seen;
        const float d = e.Best().distance;
        // Plain assignment is enough, because the walk ends at the first failure. A negative
        // distance fails, and without any qualifying entry the answer stays true, unlike in
        // LatestOnRoad.
        result = d >= 0.0f && d <= maxDistance;
        return seen < count && result;
    });
    return result;
}

bool PositionHistory::AnyFasterThan(int speed) const {
    bool faster = false;
    FromNewest([&](const MatchedPosition& e) {
        if (IsCounted(e) && e.Best().speed > speed) faster = true;
        return !faster;
    });
    return faster;
}

bool PositionHistory::RecalculateSpeed(const MatchedPosition& cur, MatchCandidate& candidate) const {
    MatchedPosition previous;
    if (!LatestMatched(previous) || !previous.HasCandidate()) return false;
    const float d = AreaDistance(previous.Best().point, candidate.point);
    // Widened to 64 bits before subtracting so that the difference cannot overflow; the order of
    // the two times does not matter.
    const int64_t t = std::llabs(static_cast<int64_t>(previous.fix.utcTime) - static_cast<int64_t>(cur.fix.utcTime));
    if (t < 1) return false;
    // A jump across the map gives speeds beyond the field's range: keep them at its top.
    const double kmh = std::trunc(static_cast<double>(d) * 3600.0 / (static_cast<double>(t) * 1000.0));
    constexpr double kTop = std::numeric_limits<int16_t>::max();
    // 50 metres in 2 seconds give 50 * 3600 / 2000 = 90 km/h. Clamping comes before the cast,
    // since converting an out-of-range double to an integer is undefined.
    candidate.speed = static_cast<int16_t>(kmh < kTop ? kmh : kTop);
    return true;
}

// The old entries stay in their slots, but with last_ at -1 the readers find nothing and the next
// Push writes slot 0.
void PositionHistory::Clear() {
    count_ = 0;
    last_ = -1;
    cursor_ = 0;
}
