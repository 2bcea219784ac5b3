/*
 * Adds missing upper levels to a result chain and builds the place results such a chain can hold.
 * Both functions look their data up through the address record link and give up quietly when it
 * has nothing for them. The caller keeps its head pointer current through the reference, since
 * linking can replace it.
 */
#include "app/dialogs/search/AreaAncestors.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/routing/nearby/GeoResult.h"
#include "search/address/AddressRecordLink.h"
#include "search/results/GeoFederalStateResult.h"

namespace {
constexpr int32_t kNoAncestorArea = -1;
constexpr int32_t kAncestorAreaNotFound = -2;
constexpr int32_t kPlaceIdMask = 0xFFFF;
constexpr int32_t kRaisedCodeOffset = 100;
}  // namespace

bool AddAreaAncestor(GeoResultPtr& head, int kind, int32_t areaId, int level, AddressRecordLink* areas,
                     GeoResultPtr made) {
    if (!head || areas == nullptr || !made) return false;
    if (head->GetKind() == kind) return false;
    if (GeoResult::FindAncestor(head, kind)) return true;
    if (areaId == kNoAncestorArea) return false;
    const std::vector<int32_t> ancestors = areas->GetAreaAncestors(areaId, level);
    // Both -1 and -2 in first position mean there is no area, so only a real id reaches the name
    // lookup.
    if (ancestors.empty() || ancestors.front() == kNoAncestorArea || ancestors.front() == kAncestorAreaNotFound)
        return false;
    const std::wstring name = areas->GetAreaName(ancestors.front());
    if (name.empty()) return false;
    made->SetName(name.c_str());
    // Smaller kinds sit higher in the chain. With a head of kind 5, a made result of kind 9
    // becomes the new head, while one of kind 2 is inserted above.
    if (head->GetKind() < kind) {
        made->SetParent(head);
        head = std::move(made);
    } else {
        GeoResult::InsertAncestor(head, std::move(made));
    }
    return true;
}

GeoResultPtr MakeAreaPlaceResult(AddressRecordLink& link, int32_t placeId, int32_t countryCode,
                                 const quor::IntfPtr<IRariDidCoreLink>& source) {
    // Only the low 16 bits count: 0x20005 reads place 5, and 0x10000 becomes 0 and gives null.
    placeId &= kPlaceIdMask;
    if (placeId == 0) return nullptr;
    StateRecordPtr place = link.GetStateRecord(static_cast<uint16_t>(placeId), countryCode);
    if (place && place->language == countryCode && countryCode < kRaisedCodeOffset) {
        StateRecordPtr raised = link.GetStateRecord(static_cast<uint16_t>(placeId), countryCode + kRaisedCodeOffset);
        // Without a raised record the first one stays: for code 49, a miss under 149 keeps the
        // place read under 49.
        if (raised) place = std::move(raised);
    }
    if (!place) return nullptr;
    GeoResultPtr result = NewSourcedResult<GeoFederalStateResult>(source);
    if (result) static_cast<GeoFederalStateResult&>(*result).SetRecord(std::move(place));
    return result;
}
