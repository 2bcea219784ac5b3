/*
 * Makes an element object at each stop of a cursor, the first one already in the constructor, so
 * Current() can be read before any Next().
 */
#include "engine/mapdb/database/CursorElementIterator.h"

#include <new>
#include <utility>

#include "engine/mapdb/database/MapElement.h"

CursorElementIterator::CursorElementIterator(MapDatabase* database, ElementCursor&& cursor)
    : cursor_(std::move(cursor)), database_(database) {
    if (cursor_.IsValid()) BuildCurrent();
}

bool CursorElementIterator::Next() {
    cursor_.Advance();
    if (cursor_.IsValid()) {
        BuildCurrent();
        return true;
    }
    current_ = nullptr;
    return false;
}

void CursorElementIterator::BuildCurrent() {
    // When memory is short this is null although IsValid(), which asks the cursor, still says
    // true.
    current_ = IMapElementPtr(new (std::nothrow) MapElement(database_, *cursor_.CurrentShape()));
}
