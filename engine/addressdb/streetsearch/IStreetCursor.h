#pragma once
// The streets of a street query, best matches first, one at a time.
#include "engine/addressdb/Forward.h"

class IStreetCursor {
public:
    virtual ~IStreetCursor() = default;
    // False (and no current street) once the results are used up.
    virtual bool Next() = 0;
    // Null at the end.
    virtual StreetPtr Current() = 0;
    virtual bool IsValid() = 0;
};
