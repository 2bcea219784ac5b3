/*
 * Switches a shape between holding nothing and owning its element's record and points. points_ is
 * null or leads to a foreign buffer, the vector or the small inline array, and record_ and owner_
 * change along with it. CopyOf may be given the shape's own current data, so it looks at where the
 * points lie before it overwrites any storage.
 */
#include "engine/mapdb/elements/ElementShape.h"

#include <cstring>
#include <utility>

void ElementShape::Clear() {
    record_ = nullptr;
    count_ = 0;
    points_ = nullptr;
    id_ = -1;
    rect_ = {};
    owner_ = false;
    ownedPoints_.clear();
}

void ElementShape::Adopt(const uint8_t* record, std::vector<GeoPointMicro>&& points, int32_t id,
                         const GeoRectMicro& rect) {
    std::memcpy(ownedRecord_, record, ElementType::kSize);
    // The vector's storage changes hands here; no point is copied.
    ownedPoints_ = std::move(points);
    record_ = ownedRecord_;
    points_ = ownedPoints_.data();
    count_ = static_cast<uint32_t>(ownedPoints_.size());
    id_ = id;
    rect_ = rect;
    owner_ = true;
}

void ElementShape::CopyOf(const uint8_t* record, const GeoPointMicro* points, uint32_t count, int32_t id,
                          const GeoRectMicro& rect) {
    // A copy of itself keeps what it has.
    std::memmove(ownedRecord_, record, ElementType::kSize);
    // The source is the shape's current points: inline ones stay put, a foreign buffer is copied
    // into the vector, and the vector itself is left as it is, even when count is below its size.
    if (points != nullptr && points == points_ && count <= count_) {
        if (points_ == inlinePoints_) {
            ownedPoints_.clear();
        } else if (!owner_ || points_ != ownedPoints_.data()) {
            ownedPoints_.assign(points, points + count);
            points_ = ownedPoints_.data();
        }
        if (count == 0) points_ = nullptr;
    } else if (count == 0 || points == nullptr) {
        ownedPoints_.clear();
        points_ = nullptr;
        count = 0;
    } else if (count <= kInlinePoints) {
        ownedPoints_.clear();
        std::memmove(inlinePoints_, points, count * sizeof(GeoPointMicro));
        points_ = inlinePoints_;
    } else {
        ownedPoints_.assign(points, points + count);
        points_ = ownedPoints_.data();
    }
    record_ = ownedRecord_;
    count_ = count;
    id_ = id;
    rect_ = rect;
    owner_ = true;
}
