#pragma once
// An element iterator with nothing in it, the base an overlay wraps when only its own
// elements are wanted.
#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/mapdb/overlay/IMapElement.h"

class EmptyElementIterator : public IElementIterator {
public:
    bool Next() override { return false; }
    IMapElementPtr Current() const override { return nullptr; }
    bool IsValid() const override { return false; }
};
