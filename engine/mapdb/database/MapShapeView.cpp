/*
 * Answers shape queries by reading the viewed ElementShape on each call, without copying or range
 * checks, so the pointer must be set before use.
 */
#include "engine/mapdb/database/MapShapeView.h"

#include "engine/mapdb/elements/ElementShape.h"

namespace {

// Ranges that only touch do not pass: 0..10 against 10..20 fails. A point box 5..5 passes against
// 0..10, as does 0..0 by its equal low value, but 10..10 fails.
bool AxisPasses(int32_t b0, int32_t b1, int32_t r0, int32_t r1) {
    return b0 == r0 || (r0 < b0 && b0 < r1) || (b0 < r0 && r0 < b1);
}

}  // namespace

uint32_t MapShapeView::GetAttributeWord() const { return shape_->GetElementType().flags; }

uint16_t MapShapeView::GetTypeCode() const { return shape_->GetElementType().typeCode; }

const GeoRectMicro* MapShapeView::GetBoundingBox() const { return &shape_->GetRect(); }

const uint8_t* MapShapeView::GetAttributes() const { return shape_->GetRecord(); }

bool MapShapeView::Overlaps(const GeoRectMicro& b, const GeoRectMicro& r) {
    return AxisPasses(b.x0, b.x1, r.x0, r.x1) && AxisPasses(b.y0, b.y1, r.y0, r.y1);
}

bool MapShapeView::Intersects(const GeoRectMicro& rect) const { return Overlaps(shape_->GetRect(), rect); }

int MapShapeView::GetPointCount() const { return static_cast<int>(shape_->GetPointCount()); }

const GeoPointMicro* MapShapeView::GetPoint(int i) const { return shape_->GetPoints() + i; }

int32_t MapShapeView::GetId() const { return shape_->GetId(); }
