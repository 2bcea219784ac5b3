#pragma once
// The attributes and geometry of one element. A shape handed out by a result set points
// into the set's buffers and is valid until the set's next call; a shape filled by the
// store owns its record and points.
#include <cstdint>
#include <vector>

#include "engine/mapdb/elements/ElementType.h"
#include "foundation/geo/GeoPointMicro.h"
#include "foundation/geo/GeoRectMicro.h"

class ElementShape {
public:
    ElementShape() = default;
    ElementShape(const ElementShape&) = delete;
    ElementShape& operator=(const ElementShape&) = delete;

    // No points, id -1, owning nothing.
    void Clear();
    // Points into buffers someone else keeps.
    // Inline: result sets set one per element they hand out.
    void SetView(const uint8_t* record, const GeoPointMicro* points, uint32_t count, int32_t id,
                 const GeoRectMicro& rect) {
        if (!ownedPoints_.empty()) ownedPoints_.clear();
        record_ = record;
        points_ = points;
        count_ = count;
        id_ = id;
        rect_ = rect;
        owner_ = false;
    }
    // Takes a copy of the record and the points.
    void Adopt(const uint8_t* record, std::vector<GeoPointMicro>&& points, int32_t id, const GeoRectMicro& rect);
    // Takes a copy of the record and count points; short shapes are kept without allocating.
    void CopyOf(const uint8_t* record, const GeoPointMicro* points, uint32_t count, int32_t id,
                const GeoRectMicro& rect);

    const uint8_t* GetRecord() const { return record_; }  // 16 bytes, or null
    ElementType GetElementType() const { return record_ ? ElementType::FromBytes(record_) : ElementType{}; }
    uint32_t GetPointCount() const { return count_; }
    const GeoPointMicro* GetPoints() const { return points_; }
    int32_t GetId() const { return id_; }
    const GeoRectMicro& GetRect() const { return rect_; }
    bool IsOwner() const { return owner_; }

private:
    const uint8_t* record_ = nullptr;
    uint32_t count_ = 0;
    const GeoPointMicro* points_ = nullptr;
    int32_t id_ = -1;
    GeoRectMicro rect_;
    bool owner_ = false;
    uint8_t ownedRecord_[ElementType::kSize] = {};
    std::vector<GeoPointMicro> ownedPoints_;
    // Most elements have few points: copies of those live here.
    static constexpr uint32_t kInlinePoints = 8;
    GeoPointMicro inlinePoints_[kInlinePoints] = {};
};
