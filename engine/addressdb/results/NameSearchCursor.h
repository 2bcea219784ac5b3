#pragma once
// The cursor a name search hands out: one current result at a time, none at the end.
#include "engine/addressdb/Forward.h"
#include "engine/addressdb/results/NameSearchResult.h"

class NameSearchCursor {
public:
    virtual ~NameSearchCursor() = default;
    // Fetches the next result; false when a read failed, which drops the current result.
    [[nodiscard]] virtual bool Next() = 0;
    // Null at the end.
    virtual NameSearchResultPtr GetCurrent() const = 0;
    // Whether a result is current.
    virtual bool IsValid() const = 0;
};
