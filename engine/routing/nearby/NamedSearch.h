#pragma once
// A search within a parent result (the city of a street search, say); the base of every
// address and POI search but the search along the route.
#include "engine/routing/nearby/SearchBase.h"

class NamedSearch : public SearchBase {
public:
    // Keeps a further reference on parent (null allowed).
    NamedSearch(GeoResultPtr parent, const wchar_t* name, int level);
    ~NamedSearch() override;
    NamedSearch(const NamedSearch& other);
    NamedSearch& operator=(const NamedSearch& other);

    const GeoResultPtr& GetParentResult() const { return parentResult_; }

private:
    GeoResultPtr parentResult_;
};
