#include "app/formatters/search/SearchRowTexts.h"

#include "app/formatters/search/RequestKinds.h"
#include "engine/routing/nearby/GeoResult.h"
#include "search/results/GeoResultProxy.h"

namespace {
constexpr int kUnusableKind = -1;

std::wstring TextOf(const wchar_t* text) { return text != nullptr ? std::wstring(text) : std::wstring(); }
}  // namespace

GeoResultPtr UsableResult(int32_t id) {
    const GeoResultProxyPtr proxy = GeoResultProxy::GetInstance();
    GeoResultPtr result;
    if (!proxy || !proxy->GetResult(static_cast<uint32_t>(id), result) || !result) return nullptr;
    return result->GetKind() == kUnusableKind ? nullptr : result;
}

std::wstring NameOf(const GeoResultPtr& result) { return result ? TextOf(result->GetName()) : std::wstring(); }

std::wstring PostalCodeOf(const GeoResultPtr& result) {
    return result ? TextOf(result->GetPostalCode()) : std::wstring();
}

bool PlaceLine(const GeoResultPtr& result, std::wstring& out) {
    GeoResultPtr place = GeoResult::FindAncestor(result, request_kinds::kStreetPlace);
    if (!place) place = GeoResult::FindAncestor(result, request_kinds::kPlace);
    if (!place) return false;
    out = PostalCodeOf(place) + L" " + NameOf(place);
    return true;
}
