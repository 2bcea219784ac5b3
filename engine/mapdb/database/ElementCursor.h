#pragma once
// Walks a rectangle query's result set, stopping only at elements whose box meets the
// cursor's rectangle (closed intervals on both axes) and, with a code range, whose type
// code c satisfies codeFrom <= c < codeTo. Without a result set the cursor is at its end.
#include <cstdint>

#include "engine/mapdb/overlay/Forward.h"
#include "foundation/geo/GeoRectMicro.h"
#include "foundation/pointers/RefCntPtr.h"

class ElementResultSet;
class ElementShape;

using ElementResultSetPtr = quor::RefCntPtr<ElementResultSet>;

class ElementCursor {
public:
    ElementCursor() = default;
    ElementCursor(const ElementResultSetPtr& set, const GeoRectMicro& rect);
    ElementCursor(const ElementResultSetPtr& set, const GeoRectMicro& rect, int32_t codeFrom, int32_t codeTo);

    bool IsValid() const;
    void Advance();
    // The current element's shape (valid until the cursor moves), null at the end.
    const ElementShape* CurrentShape() const { return IsValid() ? current_ : nullptr; }
    // A counted view over the current shape, made on first request; null at the end.
    IMapShapePtr CurrentView() const;
    int32_t CurrentId() const;

    static bool Meets(const GeoRectMicro& box, const GeoRectMicro& rect);

private:
    void Seek();

    // Most walks never ask for a view: it is made only when asked for.
    mutable IMapShapePtr view_;
    ElementResultSetPtr set_;
    GeoRectMicro rect_;
    bool filterCodes_ = false;
    int32_t codeFrom_ = 0;
    int32_t codeTo_ = 0;
    const ElementShape* current_ = nullptr;
    int32_t index_ = 0;
};

// The cursor over every element of the rectangle, and the one with a type-code range.
class RectCursor : public ElementCursor {
public:
    RectCursor() = default;
    RectCursor(const ElementResultSetPtr& set, const GeoRectMicro& rect) : ElementCursor(set, rect) {}
};

class CodeRangeCursor : public ElementCursor {
public:
    CodeRangeCursor(const ElementResultSetPtr& set, const GeoRectMicro& rect, int32_t codeFrom, int32_t codeTo)
        : ElementCursor(set, rect, codeFrom, codeTo) {}
};
