/*
 * Walks the answer of a rectangle query and stops only at elements that pass the tests. Seek does
 * the work for both the constructor and Advance: it starts at index_ itself and leaves current_
 * null once the answer is used up. The shapes come from set_, which the iterator therefore keeps
 * for its whole life.
 */
#include "engine/addressdb/elements/FilteredElementIterator.h"

#include <new>
#include <utility>

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/database/MapShapeView.h"
#include "engine/mapdb/elements/ElementResultSet.h"
#include "engine/mapdb/elements/ElementShape.h"

FilteredElementIterator::FilteredElementIterator(MapDatabase& database, Test test, const Filter& filter,
                                                 RecordTest extra)
    : test_(test), filter_(filter), extra_(std::move(extra)) {
    ElementStore& store = database.GetElementStore();
    if (!store.IsOpen()) return;
    set_ = ElementResultSetPtr(store.QueryRect(filter.rect).release());
    Seek();
}

void FilteredElementIterator::Advance() {
    if (current_ == nullptr) return;
    // Seek would find the current element again if the index were not moved first.
    ++index_;
    Seek();
}

IMapShapePtr FilteredElementIterator::Current() const {
    if (current_ == nullptr) return nullptr;
    // The view is made on the first request and kept until Seek drops it. Null can also mean that
    // memory ran out, so the end of the walk is told by IsValid.
    if (view_ == nullptr) view_ = IMapShapePtr(new (std::nothrow) MapShapeView(current_));
    return view_;
}

bool FilteredElementIterator::Passes(const ElementType& record) const {
    const uint32_t code = record.typeCode;
    switch (test_) {
        case Test::ClassAndShape:
            return record.reserved == filter_.w1 && static_cast<uint32_t>(record.GetShapeClass()) == filter_.w2;
        case Test::ClassAndType:
            return record.reserved == filter_.w1 && code <= filter_.w2;
        // The upper bound is exclusive here but inclusive in ClassAndType: with w1 = 5 and w2 = 8
        // the codes 5, 6 and 7 pass.
        case Test::TypeRange:
            return filter_.w1 <= code && code < filter_.w2;
    }
    return false;
}

void FilteredElementIterator::Seek() {
    current_ = nullptr;
    view_ = nullptr;
    if (set_ == nullptr) return;
    const int32_t count = set_->GetCount();
    for (; index_ < count; ++index_) {
        // The record is in the index page; the geometry (for the box) only for those that pass.
        const uint8_t* bytes = set_->GetElementType(index_);
        if (bytes == nullptr) continue;
        const ElementType record = ElementType::FromBytes(bytes);
        if (!Passes(record)) continue;
        // The caller's test sees only records that passed the built-in one, and runs before the
        // geometry is asked for.
        if (extra_ && !extra_(set_->GetElementId(index_), record)) continue;
        const ElementShape* shape = set_->GetElement(index_);
        if (shape == nullptr || !ElementCursor::Meets(shape->GetRect(), filter_.rect)) continue;
        current_ = shape;
        return;
    }
}
