#pragma once
// A walk over a snapshot of a storage's entries whose names match a filter.
#include <cstdint>
#include <string>

#include "engine/routing/targets/Forward.h"

class ITargetIterator {
public:
    virtual ~ITargetIterator() = default;
    virtual bool Next() = 0;
    // An empty handle when the iterator is not valid.
    virtual const ITargetPtr* GetCurrent() = 0;
    virtual bool IsValid() = 0;
    // The entry's index when the iterator was made; -1 when not valid.
    virtual int GetIndex() = 0;
    // Eight values the name filter filled for the current entry.
    virtual const uint32_t* GetMatchInfo() = 0;
    virtual void Rewind() = 0;
    virtual std::wstring* GetEntryName(std::wstring* out, const ITargetPtr& entry) = 0;
};
