/*
 * Scores the elements of a query walk by their distance from the centre of the rectangle and keeps
 * the best score and draw class, not the element. Offer filters through Accepts, measures, and
 * answers true when the caller has a new best to remember. State carries over between offers, so
 * one object serves one walk.
 */
#include "engine/render/map/NearestElementQuery.h"

#include "engine/render/style/VisibilityTable.h"

namespace {

uint64_t Squared(int64_t dx, int64_t dy) {
    return static_cast<uint64_t>(dx * dx) + static_cast<uint64_t>(dy * dy);
}

GeoPointMicro Projection(GeoPointMicro p, GeoPointMicro a, GeoPointMicro b) {
    const int64_t abx = int64_t{b.x} - a.x, aby = int64_t{b.y} - a.y;
    const int64_t apx = int64_t{p.x} - a.x, apy = int64_t{p.y} - a.y;
    const int64_t length = abx * abx + aby * aby;
    const int64_t dot = apx * abx + apy * aby;
    // A segment of no length ends here, before the division. With a (0,0), b (100,0) and p
    // (25,40), length is 10000 and dot 2500, so t is 0.25 and the projection (25,0).
    if (length == 0 || dot < 0) return a;
    if (length < dot) return b;
    const float t = static_cast<float>(dot) / static_cast<float>(length);
    return GeoPointMicro{static_cast<int32_t>(a.x + static_cast<int64_t>(static_cast<float>(abx) * t)),
                         static_cast<int32_t>(a.y + static_cast<int64_t>(static_cast<float>(aby) * t))};
}

}  // namespace

NearestElementQuery::NearestElementQuery(const GeoRectMicro& rect, float resolution,
                                         const VisibilityTable& visibility, uint32_t maxType)
    : rect_(rect), resolution_(resolution), visibility_(visibility), maxType_(maxType), centre_(rect.Center()) {}

bool NearestElementQuery::Accepts(const ElementType& type) const {
    if (type.typeCode > maxType_) return false;
    if (!(visibility_.Entry(type.typeCode).displayLimit > resolution_)) return false;
    return !(pointSeen_ && type.GetShapeClass() != 0);
}

uint64_t NearestElementQuery::SquaredDistanceToSegment(GeoPointMicro p, GeoPointMicro a, GeoPointMicro b) {
    const GeoPointMicro q = Projection(p, a, b);
    return Squared(int64_t{p.x} - q.x, int64_t{p.y} - q.y);
}

uint64_t NearestElementQuery::SquaredDistance(const GeoPointMicro* points, uint32_t count) {
    uint64_t best = Squared(int64_t{centre_.x} - points[0].x, int64_t{centre_.y} - points[0].y);
    nearestSegment_ = 1;
    for (uint32_t i = 1; i < count; ++i) {
        const uint64_t d = SquaredDistanceToSegment(centre_, points[i - 1], points[i]);
        // On equal distances the later segment wins.
        if (d <= best) {
            best = d;
            nearestSegment_ = i;
        }
    }
    return count > 1 ? SquaredDistanceToSegment(centre_, points[nearestSegment_ - 1], points[nearestSegment_]) : best;
}

bool NearestElementQuery::Offer(const ElementType& type, const GeoPointMicro* points, uint32_t count) {
    if (!Accepts(type) || points == nullptr || count == 0) return false;
    uint64_t distance = 0;
    if (type.GetShapeClass() == 0) {
        pointSeen_ = true;
        distance = Squared(int64_t{centre_.x} - points[0].x, int64_t{centre_.y} - points[0].y);
    } else {
        distance = SquaredDistance(points, count);
    }
    // Rounds to hundreds, so 149 scores 1 and 150 scores 2. The cap keeps a huge distance from
    // reading as no score.
    const uint64_t wide = (distance + 50) / 100;
    const uint32_t score = wide >= kNoScore ? kNoScore - 1 : static_cast<uint32_t>(wide);
    bool take = false;
    if (bestScore_ == kNoScore) {
        // With a tolerance of 1 and a best of 10, a score of 8 wins, 12 loses, and 9 to 11 go to
        // the greater draw class. Testing the best against the tolerance first keeps the unsigned
        // subtraction from wrapping at a best of 0.
        take = true;
    } else if (bestScore_ >= tolerance_ && score < bestScore_ - tolerance_) {
        take = true;
    } else if (score > bestScore_ + tolerance_) {
        take = false;
    } else {
        take = type.reserved > bestClass_;
    }
    if (!take) return false;
    bestScore_ = score;
    bestClass_ = type.reserved;
    return true;
}
