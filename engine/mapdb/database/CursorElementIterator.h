#pragma once
// The element iterator over a cursor: builds an element object for each element the
// cursor stops at. Takes no lock; must not outlive a reopen of its database.
#include "engine/mapdb/database/ElementCursor.h"
#include "engine/mapdb/overlay/IElementIterator.h"

class MapDatabase;

class CursorElementIterator : public IElementIterator {
public:
    CursorElementIterator(MapDatabase* database, ElementCursor&& cursor);

    bool Next() override;
    IMapElementPtr Current() const override { return current_; }
    bool IsValid() const override { return cursor_.IsValid(); }

private:
    void BuildCurrent();

    ElementCursor cursor_;
    MapDatabase* database_;
    IMapElementPtr current_;
};

using RectElementIterator = CursorElementIterator;
using CodeRangeElementIterator = CursorElementIterator;
