#pragma once
// The elements of a rectangle query whose boxes meet the rectangle (edges included) and that
// pass an attribute test on two values w1 and w2:
//   class and shape: road class = w1 and shape class = w2 (street representatives);
//   class and type:  road class = w1 and type code <= w2 (street assembly);
//   type range:      w1 <= type code < w2 (crossings).
// The attribute records are tested before any geometry is decoded; a caller may add its own
// test on the id and record (elements it would skip anyway). Lives on the stack of one
// search; must not outlive a reopen of its database.
#include <cstdint>
#include <functional>

#include "engine/mapdb/database/ElementCursor.h"
#include "engine/mapdb/overlay/Forward.h"
#include "foundation/geo/GeoRectMicro.h"

class ElementShape;
class MapDatabase;
struct ElementType;

class FilteredElementIterator {
public:
    enum class Test { ClassAndShape, ClassAndType, TypeRange };

    struct Filter {
        GeoRectMicro rect;
        uint32_t w1 = 0;
        uint32_t w2 = 0;
    };

    using RecordTest = std::function<bool(int32_t id, const ElementType& record)>;

    // Runs the element store's rectangle query and stops at the first passing element; an
    // unopened store or an empty answer leaves the iterator at its end.
    FilteredElementIterator(MapDatabase& database, Test test, const Filter& filter, RecordTest extra = nullptr);

    bool IsValid() const { return current_ != nullptr; }
    void Advance();
    // The current element's shape (valid until the iterator moves), null at the end.
    const ElementShape* CurrentShape() const { return current_; }
    // A counted view over the current shape; null at the end.
    IMapShapePtr Current() const;

private:
    bool Passes(const ElementType& record) const;
    void Seek();

    Test test_;
    Filter filter_;
    RecordTest extra_;
    ElementResultSetPtr set_;
    int32_t index_ = 0;
    const ElementShape* current_ = nullptr;
    mutable IMapShapePtr view_;
};

// The three variants by name.
inline FilteredElementIterator ClassAndShapeIterator(MapDatabase& database, const GeoRectMicro& rect,
                                                     uint32_t roadClass, uint32_t shapeClass) {
    return FilteredElementIterator(database, FilteredElementIterator::Test::ClassAndShape,
                                   {rect, roadClass, shapeClass});
}
inline FilteredElementIterator ClassAndTypeIterator(MapDatabase& database, const GeoRectMicro& rect,
                                                    uint32_t roadClass, uint32_t maxTypeCode,
                                                    FilteredElementIterator::RecordTest extra = nullptr) {
    return FilteredElementIterator(database, FilteredElementIterator::Test::ClassAndType,
                                   {rect, roadClass, maxTypeCode}, std::move(extra));
}
inline FilteredElementIterator TypeRangeIterator(MapDatabase& database, const GeoRectMicro& rect, uint32_t fromCode,
                                                 uint32_t toCode) {
    return FilteredElementIterator(database, FilteredElementIterator::Test::TypeRange, {rect, fromCode, toCode});
}
