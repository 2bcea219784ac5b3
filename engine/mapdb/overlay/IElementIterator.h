#pragma once
// Walks map elements forward; starts on its first element or at its end.
#include "engine/mapdb/overlay/Forward.h"

class IElementIterator {
public:
    virtual ~IElementIterator() = default;
    // Moves on; whether there is a current element afterwards.
    virtual bool Next() = 0;
    // A new reference to the current element; null at the end.
    virtual IMapElementPtr Current() const = 0;
    virtual bool IsValid() const = 0;
};
