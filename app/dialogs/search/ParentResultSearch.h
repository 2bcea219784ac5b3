#pragma once
// A search inside the result the user chose before, rooted at that result's country.
#include <cstdint>

#include "engine/routing/nearby/NamedSearch.h"

class ParentResultSearch : public NamedSearch {
public:
    using NamedSearch::NamedSearch;

    // A parent whose country has an id.
    bool CanStart() override;
    // Also forgets the root result.
    void Reset() override;
    // The id of the parent's country, kept as the root result; 0 (and no root result) when
    // it has none.
    virtual int32_t GetRootId();

    const GeoResultPtr& GetRootResult() const { return rootResult_; }

protected:
    GeoResultPtr rootResult_;
};
