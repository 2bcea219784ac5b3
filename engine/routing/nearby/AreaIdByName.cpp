/*
 * Picks one of a map element's areas by name: PickAreaIdByName gathers the ids and
 * FindAreaIdByName compares their names in order, so the first match wins.
 */
#include "engine/routing/nearby/AreaIdByName.h"

#include <string>

#include "engine/mapdb/namematch/NameCollation.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/nearby/IAreaNameSource.h"

namespace {

// The order matters: it decides between equal names and which area is the fallback.
constexpr int kAreaKinds[] = {2, 1, 20};

}  // namespace

AreaId FindAreaIdByName(const std::vector<AreaId>& ids, const wchar_t* name, IAreaNameSource* areas) {
    if (areas == nullptr || name == nullptr || *name == 0) return kNoArea;
    for (AreaId id : ids) {
        if (id == kNoArea) continue;
        const std::wstring areaName = areas->GetAreaName(id);
        if (CompareNamesPrimary(areaName.c_str(), name) == 0) return id;
    }
    return kNoArea;
}

AreaId PickAreaIdByName(IMapElement* element, const wchar_t* name, IAreaNameSource* areas) {
    if (element == nullptr || areas == nullptr) return kNoArea;
    std::vector<AreaId> ids;
    for (int kind : kAreaKinds) {
        const std::vector<int32_t> some = element->GetAreas(kind);
        ids.insert(ids.end(), some.begin(), some.end());
    }
    const AreaId found = FindAreaIdByName(ids, name, areas);
    // A null or empty name matches nothing and so also ends at the first area. Callers therefore
    // can't take a returned id as proof that the name matched.
    if (found != kNoArea || ids.empty()) return found;
    return ids.front();
}
