/*
 * Measures the distance from the position to each piece, cut to whole metres, and copies the
 * pieces into entries_ in ascending order. While the distances stay under the bucket limit, a
 * counting sort places the pieces in linear time; otherwise an index array is sorted and the
 * pieces are copied through it.
 */
#include "engine/positioning/matcher/NearestSegmentList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/positioning/matcher/AreaMetric.h"
#include "engine/positioning/matcher/SegmentSource.h"
#include "foundation/geo/PlanarGeometry.h"

namespace {

// Whole-metre distances below this are ordered by counting, one bucket per metre; a list
// with a farther (or unmeasurable) piece falls back to a comparison sort.
constexpr float kBucketLimit = 65536.0f;

}  // namespace

void NearestSegmentList::Build(GeoPoint position, const SegmentSource& source) {
    if (position == lastPosition_) return;
    lastPosition_ = position;

    const std::vector<RoadSegment>& segments = source.GetSegments();
    const size_t n = segments.size();
    const AreaMetric& metric = AreaMetric::Instance();
    distances_.resize(n);
    float largest = 0.0f;
    bool bucketed = true;
    for (size_t i = 0; i < n; ++i) {
        const RoadSegment& s = segments[i];
        float d = std::trunc(metric.Distance(ClosestPointOnSegment(position, s.start, s.end), position));
        // The test is negated so that NaN fails it too. NaN then becomes infinity, which keeps the
        // ordering used by the sort below valid and puts such pieces last.
        if (!(d < kBucketLimit)) {
            bucketed = false;
            if (std::isnan(d)) d = std::numeric_limits<float>::infinity();
        }
        distances_[i] = d;
        largest = std::max(largest, d);
    }

    entries_.resize(n);
    if (bucketed) {
        // Counts sit one slot up, so after the running sum counts_[d] is the first index for
        // distance d. Distances 2, 0, 2 count as 0, 1, 0, 2 and sum to 0, 1, 1, 3: the piece at 0
        // goes to index 0, the others to 1 and 2 in source order.
        counts_.assign(static_cast<size_t>(largest) + 2, 0);
        for (size_t i = 0; i < n; ++i) ++counts_[static_cast<size_t>(distances_[i]) + 1];
        std::partial_sum(counts_.begin(), counts_.end(), counts_.begin());
        for (size_t i = 0; i < n; ++i) {
            Entry& e = entries_[counts_[static_cast<size_t>(distances_[i])]++];
            e.segment = segments[i];
            e.distance = distances_[i];
        }
        return;
    }
    order_.resize(n);
    std::iota(order_.begin(), order_.end(), 0u);
    std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) { return distances_[a] < distances_[b]; });
    for (size_t k = 0; k < n; ++k) {
        entries_[k].segment = segments[order_[k]];
        entries_[k].distance = distances_[order_[k]];
    }
}
