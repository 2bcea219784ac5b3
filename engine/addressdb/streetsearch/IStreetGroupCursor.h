#pragma once
// The street groups of an extended street query, best matches first, one at a time.
#include "engine/addressdb/Forward.h"

class IStreetGroupCursor {
public:
    virtual ~IStreetGroupCursor() = default;
    virtual bool Next() = 0;
    // Null at the end.
    virtual StreetGroupPtr Current() = 0;
    virtual bool IsValid() = 0;
};
