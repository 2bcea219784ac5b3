#include "engine/addressdb/elements/FilteredElementIterator.h"

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/elements/ElementResultSet.h"
#include "engine/mapdb/elements/ElementShape.h"

FilteredElementIterator::FilteredElementIterator(MapDatabase& database, Test test, const Filter& filter)
    : test_(test), filter_(filter) {
    ElementStore& store = database.GetElementStore();
    if (!store.IsOpen()) return;
    cursor_ = RectCursor(ElementResultSetPtr(store.QueryRect(filter.rect).release()), filter.rect);
    SkipFailing();
}

void FilteredElementIterator::Advance() {
    if (!cursor_.IsValid()) return;
    cursor_.Advance();
    SkipFailing();
}

bool FilteredElementIterator::Passes(const ElementShape& shape) const {
    const ElementType type = shape.GetElementType();
    const uint32_t code = type.typeCode;
    switch (test_) {
        case Test::ClassAndShape:
            return type.reserved == filter_.w1 && static_cast<uint32_t>(type.GetShapeClass()) == filter_.w2;
        case Test::ClassAndType:
            return type.reserved == filter_.w1 && code <= filter_.w2;
        case Test::TypeRange:
            return filter_.w1 <= code && code < filter_.w2;
    }
    return false;
}

void FilteredElementIterator::SkipFailing() {
    while (cursor_.IsValid() && !Passes(*cursor_.CurrentShape())) cursor_.Advance();
}
