#pragma once
// The results of a finished synchronous search, handed out one by one. The iterator keeps
// the query alive; the address search facade makes one only after the query ran.
#include <memory>

#include "engine/routing/nearby/Forward.h"

// The finished query as the iterator walks it.
class ISearchResultSource {
public:
    virtual ~ISearchResultSource() = default;
    // Null when there is none.
    virtual GeoResultPtr FirstResult() = 0;
    virtual GeoResultPtr NextResult() = 0;
};

class SearchResultIterator {
public:
    explicit SearchResultIterator(std::shared_ptr<ISearchResultSource> query);

    // False (and nothing changed) once the results ran out.
    bool Next();
    // A new reference for the caller; null when there is no current result.
    GeoResultPtr Current() const;
    bool IsValid() const;

private:
    std::shared_ptr<ISearchResultSource> query_;
    GeoResultPtr current_;
};
