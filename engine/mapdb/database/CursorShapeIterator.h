/*
 * Holds a cursor by value and passes the calls on to it. One class serves plain and code-range
 * walks, because the filter lives in the cursor.
 */
#pragma once
// The shape iterator over a cursor: answers from the cursor's current shape without
// building element objects.
#include "engine/mapdb/database/ElementCursor.h"
#include "engine/mapdb/overlay/IShapeIterator.h"

class CursorShapeIterator : public IShapeIterator {
public:
    // RectCursor and CodeRangeCursor bind here as their base; they add no data, so the move loses
    // nothing.
    explicit CursorShapeIterator(ElementCursor&& cursor);

    bool Next() override;
    int32_t GetId() const override { return GetElementId(); }
    bool IsValid() const override { return cursor_.IsValid(); }
    void Advance() override { cursor_.Advance(); }
    // Gives -1 at the end, where the getters that need a shape may not be called.
    int32_t GetElementId() const override { return cursor_.CurrentId(); }
    uint8_t GetTypeByte() const override;
    int GetShapeClass() const override;
    GeoRect GetBounds() const override;
    int GetPointCount() const override;
    GeoPoint GetPoint(int i) const override;
    int GetTypeCode() const override;
    uint32_t GetAttributes() const override;

private:
    ElementCursor cursor_;
};

using RectShapeIterator = CursorShapeIterator;
using CodeRangeShapeIterator = CursorShapeIterator;
