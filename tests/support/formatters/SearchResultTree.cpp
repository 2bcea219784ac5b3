/*
 * Builds results bottom-up from MakeResult, with countries and states adding their attributes on
 * top. A parent must exist before its child, since the link is set from the child's side.
 */
#include "tests/support/formatters/SearchResultTree.h"

#include "engine/routing/nearby/ResultAttributes.h"

namespace testsupport {

GeoResultPtr MakeResult(int kind, const std::wstring& name, const GeoResultPtr& parent, const std::wstring& postalCode) {
    GeoResultPtr result(new GeoResult(kind));
    if (!name.empty()) result->SetName(name.c_str());
    if (!postalCode.empty()) result->SetInfoText(postalCode.c_str());
    if (parent) result->SetParent(parent);
    return result;
}

GeoResultPtr MakeCountry(int32_t countryId, const std::wstring& name) {
    GeoResultPtr country = MakeResult(GeoResult::kCountry, name);
    country->GetAttributes()->SetInt(ResultAttributes::kCountryCode, countryId);
    return country;
}

GeoResultPtr MakeState(const GeoResultPtr& country, int32_t stateCode, const std::wstring& name,
                       const std::wstring& abbreviation) {
    GeoResultPtr state = MakeResult(GeoResult::kFederalState, name, country);
    // The code is stored even when it is 0, unlike an empty abbreviation: MakeState(country, 5)
    // gives a state named "State" with code 5 and no abbreviation attribute.
    state->GetAttributes()->SetInt(ResultAttributes::kFederalStateCode, stateCode);
    if (!abbreviation.empty()) state->GetAttributes()->SetText(ResultAttributes::kLocalStateName, abbreviation);
    return state;
}

}  // namespace testsupport
