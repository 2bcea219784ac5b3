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

void ElementShape::SetView(const uint8_t* record, const GeoPointMicro* points, uint32_t count, int32_t id,
                           const GeoRectMicro& rect) {
    ownedPoints_.clear();
    record_ = record;
    points_ = points;
    count_ = count;
    id_ = id;
    rect_ = rect;
    owner_ = false;
}

void ElementShape::Adopt(const uint8_t* record, std::vector<GeoPointMicro>&& points, int32_t id,
                         const GeoRectMicro& rect) {
    std::memcpy(ownedRecord_, record, ElementType::kSize);
    ownedPoints_ = std::move(points);
    record_ = ownedRecord_;
    points_ = ownedPoints_.data();
    count_ = static_cast<uint32_t>(ownedPoints_.size());
    id_ = id;
    rect_ = rect;
    owner_ = true;
}
