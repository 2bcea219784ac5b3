#pragma once
// The pieces of a source ordered by their distance from one position, in whole metres;
// built once per position and read by index.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/positioning/matcher/RoadSegment.h"
#include "foundation/geo/GeoPoint.h"

class SegmentSource;

class NearestSegmentList {
public:
    struct Entry {
        RoadSegment segment;
        float distance = 0.0f;  // whole metres
    };

    // Nothing happens when position is exactly the last one built for.
    void Build(GeoPoint position, const SegmentSource& source);

    size_t Size() const { return entries_.size(); }
    const Entry& At(size_t i) const { return entries_[i]; }
    GeoPoint GetLastPosition() const { return lastPosition_; }

private:
    std::vector<Entry> entries_;
    GeoPoint lastPosition_;
    // Scratch kept between builds so that a rebuild does not allocate.
    std::vector<float> distances_;
    std::vector<uint32_t> order_;
    std::vector<uint32_t> counts_;
};
