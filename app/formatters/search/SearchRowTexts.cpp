#include "app/formatters/search/SearchRowTexts.h"

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"

namespace search_rows {

std::wstring NameOf(const GeoResultPtr& result) {
    const wchar_t* name = result ? result->GetName() : nullptr;
    return name == nullptr ? std::wstring() : std::wstring(name);
}

std::wstring PlaceName(const GeoResultPtr& result) {
    for (int level : {kPlacePartLevel, kStreetLevel, kPlaceLevel}) {
        if (GeoResultPtr place = GeoResult::FindAncestor(result, level)) return NameOf(place);
    }
    return {};
}

std::wstring FirstPostalCode(const GeoResultPtr& result) {
    for (GeoResultPtr at = result; at; at = at->GetParent()) {
        const wchar_t* code = at->GetPostalCode();
        if (code != nullptr && *code != L'\0') return code;
    }
    return {};
}

bool CountryIdOf(const GeoResultPtr& result, int32_t& countryId) {
    const GeoResultPtr country = GeoResult::FindAncestor(result, kCountryLevel);
    ResultAttributes* attributes = country ? country->GetAttributes() : nullptr;
    return attributes != nullptr && attributes->GetInt(ResultAttributes::kCountryCode, countryId);
}

std::wstring PlaceLine(const std::wstring& place, const std::wstring& code, bool codeAfterPlace) {
    if (code.empty()) return place;
    if (codeAfterPlace) return place.empty() ? code : place + L' ' + code;
    return code + L' ' + place;
}

}  // namespace search_rows
