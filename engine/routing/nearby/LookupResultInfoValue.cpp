/*
 * Fetches a result's text attribute and leaves the search for section and key to
 * LookupSectionValue.
 */
#include "engine/routing/nearby/LookupResultInfoValue.h"

#include "engine/routing/nearby/ISearchResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "foundation/records/LookupSectionValue.h"

std::wstring LookupResultInfoValue(quor::IntfPtr<ISearchResult> result, const std::wstring& section,
                                   const std::wstring& key, const std::wstring& defaultValue, wchar_t separator) {
    // An empty handle and a result without a store both end up as null, so one test below covers
    // them.
    ResultAttributes* attributes = result ? result->GetAttributes() : nullptr;
    std::wstring text;
    if (attributes == nullptr || !attributes->GetText(ResultAttributes::kContactText, text)) return defaultValue;
    return LookupSectionValue(text, section, key, defaultValue, separator);
}
