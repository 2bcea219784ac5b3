#pragma once
// What every search object offers first: its name and level, and fresh searches made from it.
#include "engine/routing/nearby/Forward.h"

class ISearchPrototype {
public:
    virtual ~ISearchPrototype() = default;
    virtual const wchar_t* GetName() const = 0;
    // A clone with the name (null: the same) and level (-1: the same), unprepared.
    virtual SearchBasePtr CreateSearch(const wchar_t* name, int level) = 0;
    virtual int GetLevel() const = 0;
};
