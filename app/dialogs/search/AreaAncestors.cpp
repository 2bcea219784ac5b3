#include "app/dialogs/search/AreaAncestors.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/routing/nearby/GeoResult.h"
#include "search/address/AddressRecordLink.h"

namespace {
constexpr int32_t kNoAncestorArea = -1;
constexpr int32_t kAncestorAreaNotFound = -2;
}  // namespace

bool AddAreaAncestor(GeoResultPtr& head, int kind, int32_t areaId, int level, AddressRecordLink* areas,
                     GeoResultPtr made) {
    if (!head || areas == nullptr || !made) return false;
    if (head->GetKind() == kind) return false;
    if (GeoResult::FindAncestor(head, kind)) return true;
    if (areaId == kNoAncestorArea) return false;
    const std::vector<int32_t> ancestors = areas->GetAreaAncestors(areaId, level);
    if (ancestors.empty() || ancestors.front() == kNoAncestorArea || ancestors.front() == kAncestorAreaNotFound)
        return false;
    const std::wstring name = areas->GetAreaName(ancestors.front());
    if (name.empty()) return false;
    made->SetName(name.c_str());
    if (head->GetKind() < kind) {
        made->SetParent(head);
        head = std::move(made);
    } else {
        GeoResult::InsertAncestor(head, std::move(made));
    }
    return true;
}
