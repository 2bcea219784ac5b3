/*
 * Ties a search to the country above its parent result and lets it start only when that country
 * reports a non-zero code.
 */
#include "app/dialogs/search/ParentResultSearch.h"

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"

// Asking this also refreshes rootResult_, since GetRootId stores the country it finds.
bool ParentResultSearch::CanStart() { return GetParentResult() && GetRootId() != 0; }

void ParentResultSearch::Reset() {
    NamedSearch::Reset();
    rootResult_ = nullptr;
}

int32_t ParentResultSearch::GetRootId() {
    rootResult_ = GeoResult::FindAncestor(GetParentResult(), GeoResult::kCountry);
    int32_t id = 0;
    ResultAttributes* attributes = rootResult_ ? rootResult_->GetAttributes() : nullptr;
    if (attributes != nullptr) (void)attributes->GetInt(ResultAttributes::kCountryCode, id);
    if (id == 0) rootResult_ = nullptr;
    return id;
}
