#include "app/formatters/base/ExtPoiId.h"

#include <charconv>
#include <string>

#include "engine/routing/nearby/LookupResultInfoValue.h"
#include "engine/routing/nearby/SearchResultIntfPtr.h"

namespace {
constexpr wchar_t kExtPoiIdSection[] = L"ExtPoi";
constexpr wchar_t kExtPoiIdKey[] = L"ID";
constexpr wchar_t kExtPoiIdNone[] = L"0";
constexpr wchar_t kExtPoiIdSeparator = L'~';
}  // namespace

int32_t ExtPoiIdOf(const GeoResultPtr& result) {
    if (!result) return 0;
    quor::IntfPtr<ISearchResult> handle;
    MakeSearchResultIntfPtr(handle, result);
    const std::wstring text =
        LookupResultInfoValue(std::move(handle), kExtPoiIdSection, kExtPoiIdKey, kExtPoiIdNone, kExtPoiIdSeparator);
    std::string digits;
    for (const wchar_t c : text) {
        if (c < L'0' || c > L'9') return 0;
        digits += static_cast<char>(c);
    }
    int32_t id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    return error == std::errc() && end == digits.data() + digits.size() ? id : 0;
}
