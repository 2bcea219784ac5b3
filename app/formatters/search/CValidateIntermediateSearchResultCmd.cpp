/*
 * Decides by a result's kind whether it may serve as an intermediate result. Some kinds pass at
 * once, others depend on their ancestors or on an attribute, and the rest fail. The command's test
 * applies this check to the search manager's current selection.
 */
#include "app/formatters/search/CValidateIntermediateSearchResultCmd.h"

#include "app/formatters/search/SearchRowTexts.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "app/search/SearchManager.h"

namespace {

// Whether the result or one of its ancestors is of the kind.
bool HasIntermediateLevel(ISearchResult& result, int kind) {
    // The result itself counts first; only then does the search go on from its parent.
    if (result.GetKind() == kind) return true;
    return static_cast<bool>(GeoResult::FindAncestor(result.GetParent(), kind));
}

// A street is usable when its detail says it is one element.
bool IsSingleElementStreet(ISearchResult& result) {
    ResultAttributes* attributes = result.GetAttributes();
    int32_t single = 0;
    // A missing attribute object or an unreadable value counts as not single, and so does a value
    // other than 1.
    return attributes != nullptr && attributes->GetInt(ResultAttributes::kSingleElement, single) && single == 1;
}

}  // namespace

bool IsValidIntermediateResult(ISearchResult* result) {
    if (result == nullptr) return false;
    switch (result->GetKind()) {
        case 5:
        case 6:
        case 10:
        case 12:
        case 15:
        case 17:
            return true;
        case 8:
        case 11:
            // One of the three is enough, and the attribute is read only when neither level is
            // found in the chain.
            return HasIntermediateLevel(*result, search_rows::kPlaceLevel) ||
                   HasIntermediateLevel(*result, search_rows::kStreetLevel) || IsSingleElementStreet(*result);
        // For kind 9 the ancestors do not help: without the attribute it fails even below a place.
        case 9:
            return IsSingleElementStreet(*result);
        default:
            // 7, 13, 14, 16 and every kind outside 5 to 17.
            return false;
    }
}

bool SelectedResultIsValidIntermediate() {
    const SearchManagerPtr manager = SearchManager::GetInstance();
    if (!manager) return false;
    const quor::IntfPtr<ISearchResult> selected = manager->GetSelectedResult();
    return IsValidIntermediateResult(selected.Get());
}

bool CValidateIntermediateSearchResultCmd::Test() { return SelectedResultIsValidIntermediate(); }
