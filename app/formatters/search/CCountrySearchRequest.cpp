#include "app/formatters/search/CCountrySearchRequest.h"

#include "app/formatters/search/CountryWideSearchTable.h"
#include "app/formatters/search/RequestKinds.h"
#include "app/formatters/search/SearchCreators.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/nearby/SearchBase.h"

namespace {
// Every country's states.
constexpr int32_t kAnyCountry = -1;
}  // namespace

CCountrySearchRequest::CCountrySearchRequest(const CGUIString& text, uint32_t pageSize)
    : CEngineSearchRequest(text, pageSize) {}

bool CCountrySearchRequest::Start() {
    static_cast<void>(CSearchRequest::Start());
    static_cast<void>(StartEngineSearch(CreateCountrySearch(GetText(), request_kinds::kSearchLevel, kAnyCountry)));
    return true;
}

bool CCountrySearchRequest::AcceptResult(const GeoResultPtr& result) {
    const CountedPtr<CountryWideSearchTable> table = CountryWideSearchTable::GetInstance();
    const bool countryWide = table && table->IsCountryWide(result);
    if (!Component().UsesFederalStates()) return !countryWide;
    const GeoResultPtr country = GeoResult::FindAncestor(result, request_kinds::kCountry);
    if (!country) return false;
    int32_t countryId = -1;
    ResultAttributes* attributes = country->GetAttributes();
    if (attributes == nullptr || !attributes->GetInt(ResultAttributes::kCountryCode, countryId)) countryId = -1;
    return !countryWide && countryId != 0;
}
