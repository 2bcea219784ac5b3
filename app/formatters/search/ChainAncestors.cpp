/*
 * Fetches usable results by id, indexes a result's parent chain by kind and builds texts from it.
 * The chain is walked once in the constructor; later lookups read the array, and PlaceLine
 * combines such a lookup with the name and postal code helpers.
 */
#include "app/formatters/search/ChainAncestors.h"

#include "app/formatters/search/RequestKinds.h"
#include "search/results/GeoResultProxy.h"

namespace {
constexpr int kChainAncestorsUnusableKind = -1;

std::wstring TextOf(const wchar_t* text) { return text != nullptr ? std::wstring(text) : std::wstring(); }
}  // namespace

GeoResultPtr UsableResult(int32_t id) {
    const GeoResultProxyPtr proxy = GeoResultProxy::GetInstance();
    GeoResultPtr result;
    if (!proxy || !proxy->GetResult(static_cast<uint32_t>(id), result) || !result) return nullptr;
    return result->GetKind() == kChainAncestorsUnusableKind ? nullptr : result;
}

ChainAncestors::ChainAncestors(const GeoResultPtr& result) {
    // The raw pointer outlives the temporary from GetParent because the child holds its parent.
    for (GeoResult* at = result.Get(); at != nullptr; at = at->GetParent().Get()) {
        const int kind = at->GetKind();
        // The first hit wins: in a chain of kinds 8, 7, 6, 7 the entry for 7 is the nearer one.
        // Kinds outside the array are skipped, but the walk goes on.
        if (kind >= 0 && kind < GeoResult::kKindCount && nearest_[static_cast<size_t>(kind)] == nullptr) {
            nearest_[static_cast<size_t>(kind)] = at;
        }
    }
}

GeoResult* ChainAncestors::FindFirst(std::initializer_list<int> kinds) const {
    // The order of the list decides, not the distance in the chain.
    for (int kind : kinds) {
        if (GeoResult* found = Find(kind)) return found;
    }
    return nullptr;
}

std::wstring NameOf(GeoResult* result) { return result != nullptr ? TextOf(result->GetName()) : std::wstring(); }

std::wstring PostalCodeOf(GeoResult* result) {
    return result != nullptr ? TextOf(result->GetPostalCode()) : std::wstring();
}

bool PlaceLine(const ChainAncestors& chain, std::wstring& out) {
    GeoResult* place = chain.FindFirst({request_kinds::kStreetPlace, request_kinds::kPlace});
    if (place == nullptr) return false;
    out = PostalCodeOf(place) + L" " + NameOf(place);
    return true;
}
