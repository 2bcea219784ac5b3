/*
 * Forwards each question to the shape the cursor stands on. The cursor finds its first match while
 * it is being built, so that element must be read before Next() is called. The getters here use
 * the current shape without a test, and it is null at the end, so IsValid() must hold before they
 * are called.
 */
#include "engine/mapdb/database/CursorShapeIterator.h"

#include <utility>

#include "engine/mapdb/database/ElementAttributes.h"
#include "engine/mapdb/elements/ElementShape.h"

CursorShapeIterator::CursorShapeIterator(ElementCursor&& cursor) : cursor_(std::move(cursor)) {}

bool CursorShapeIterator::Next() {
    cursor_.Advance();
    return cursor_.IsValid();
}

uint8_t CursorShapeIterator::GetTypeByte() const { return cursor_.CurrentShape()->GetElementType().reserved; }

int CursorShapeIterator::GetShapeClass() const { return cursor_.CurrentShape()->GetElementType().GetShapeClass(); }

GeoRect CursorShapeIterator::GetBounds() const { return cursor_.CurrentShape()->GetRect().ToGeoRect(); }

int CursorShapeIterator::GetPointCount() const { return static_cast<int>(cursor_.CurrentShape()->GetPointCount()); }

// i must lie between 0 and GetPointCount() - 1.
GeoPoint CursorShapeIterator::GetPoint(int i) const { return cursor_.CurrentShape()->GetPoints()[i].ToGeoPoint(); }

int CursorShapeIterator::GetTypeCode() const { return cursor_.CurrentShape()->GetElementType().typeCode; }

uint32_t CursorShapeIterator::GetAttributes() const {
    return MakeElementAttributes(cursor_.CurrentShape()->GetElementType().flags);
}
