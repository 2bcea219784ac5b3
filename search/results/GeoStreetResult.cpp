/*
 * Resolves a street in steps, from a street record or a name record to element ids, and from those
 * to a street record, the record of a single element, a map object and the single-element
 * attribute. What is found is kept in members, and both setters empty these through Reset before
 * they store a new source. GetElementIds is the basis of the other lookups, which call it first
 * and then read elementIds_ directly.
 */
#include "search/results/GeoStreetResult.h"

#include <new>

#include "engine/addressdb/results/IAddressEntry.h"
#include "engine/addressdb/view/IAddressView.h"
#include "search/resolvers/StreetResolvers.h"
#include "search/results/GeoCityResult.h"
#include "search/results/GeoPlaceResult.h"
#include "search/results/MapObjectLookup.h"
#include "search/results/OpenRecordLink.h"

std::pair<int32_t, int32_t> NameRecordPosition(const AddressEntryPtr& record) {
    // The id may be null even for an existing entry, so it is checked before its two words are
    // read.
    if (!record || record->Id() == nullptr) return {-1, -1};
    // Street and crossing entries carry their two-word key.
    const uint32_t* id = record->Id();
    return {static_cast<int32_t>(id[0]), static_cast<int32_t>(id[1])};
}

void GeoStreetResult::Reset() {
    elementIds_.clear();
    streetRecord_.reset();
    elementRecord_.reset();
    nameRecord_ = nullptr;
    // The attribute is derived from the ids and computed only while absent, so it has to go with
    // them. The qualified call avoids the override, which would start a new lookup.
    GeoResult::GetAttributes()->Remove(ResultAttributes::kSingleElement);
}

void GeoStreetResult::SetStreetRecord(StreetRecordPtr record) {
    // Reset also clears streetRecord_, so it must run before the new record is stored.
    Reset();
    streetRecord_ = std::move(record);
    SetName(streetRecord_ ? streetRecord_->GetName().c_str() : nullptr);
    SetInfoText(streetRecord_ ? streetRecord_->GetInfoText().c_str() : nullptr);
}

void GeoStreetResult::SetNameRecord(AddressEntryPtr record) {
    Reset();
    nameRecord_ = std::move(record);
    SetName(nameRecord_ ? nameRecord_->Name().c_str() : nullptr);
    SetInfoText(nullptr);
}

const std::vector<int32_t>& GeoStreetResult::GetElementIds() {
    // An empty list counts as not yet looked up. A failed lookup is therefore repeated on the next
    // call and can succeed once the link is open or a place is among the ancestors.
    if (!elementIds_.empty()) return elementIds_;
    if (streetRecord_) {
        elementIds_ = streetRecord_->GetElementIds();
        return elementIds_;
    }
    AddressRecordLink* link = OpenRecordLink(*this);
    if (!nameRecord_ || link == nullptr) return elementIds_;
    IAddressView* view = link->GetAddressView();
    const GeoResultPtr ancestor = FindAncestor(GetParent(), GeoPlaceResult::kKind);
    auto* place = dynamic_cast<GeoPlaceResult*>(ancestor.Get());
    if (view == nullptr || place == nullptr || !place->GetAreaRecord() || !place->GetAreaRecord()->entry) {
        return elementIds_;
    }
    // The view fills a local list, so ids from a call that fails or finds nothing never reach the
    // cached member.
    std::vector<int32_t> ids;
    bool found = false;
    if (view->GetStreetInPlace(nameRecord_, place->GetAreaRecord()->entry, ids, found) && found) elementIds_ = ids;
    return elementIds_;
}

StreetRecordPtr GeoStreetResult::GetStreetRecord() {
    if (streetRecord_) return streetRecord_;
    AddressRecordLink* link = OpenRecordLink(*this);
    // Besides testing for ids, this call fills elementIds_, which both searches below pass on.
    if (link == nullptr || GetElementIds().empty()) return nullptr;
    const GeoResultPtr parent = GetParent();
    // The city is tried only when the chain has no place; a search in the place that finds nothing
    // does not fall back to it.
    if (const GeoResultPtr place = FindAncestor(parent, GeoPlaceResult::kKind)) {
        const int32_t placeId = static_cast<GeoPlaceResult&>(*place).GetPlaceId();
        streetRecord_ = link->FindStreetRecordInPlace(elementIds_, Name(), placeId);
    } else if (const GeoResultPtr city = FindAncestor(parent, GeoCityResult::kKind)) {
        streetRecord_ = link->FindStreetRecord(elementIds_, Name(), city->InfoText());
    }
    return streetRecord_;
}

StreetRecordPtr GeoStreetResult::GetElementRecord() {
    if (elementRecord_) return elementRecord_;
    AddressRecordLink* link = OpenRecordLink(*this);
    // With ids {42} the record of 42 is fetched and kept; with {42, 43} there is no single element
    // and the result is null.
    if (link != nullptr && GetElementIds().size() == 1) elementRecord_ = link->GetStreetElementRecord(elementIds_[0]);
    return elementRecord_;
}

std::pair<int32_t, int32_t> GeoStreetResult::GetNamePosition() const { return NameRecordPosition(nameRecord_); }

ResultAttributes* GeoStreetResult::GetAttributes() {
    ResultAttributes* attributes = GeoResult::GetAttributes();
    // The attribute has three states: 1 for one id, 0 for several, and absent while no ids are
    // known, so that a later call can still set it.
    if (!attributes->Has(ResultAttributes::kSingleElement) && !GetElementIds().empty()) {
        attributes->SetInt(ResultAttributes::kSingleElement, elementIds_.size() == 1 ? 1 : 0);
    }
    return attributes;
}

IMapElementPtr GeoStreetResult::GetMapObject() {
    if (!GeoResult::GetMapObject() && !GetElementIds().empty()) {
        // The lookup strips the name index from the id: 0x30000005 has bit 27 clear and is looked
        // up as 5.
        if (AddressRecordLink* link = OpenRecordLink(*this)) AttachMapObject(LookUpMapObject(*link, elementIds_[0]));
    }
    return GeoResult::GetMapObject();
}

// Tries to attach the map object before the base class builds the key, so the base finds it in
// place if the lookup succeeds.
void GeoStreetResult::GetKey(std::wstring& out) {
    (void)GetMapObject();
    GeoPositionedResult::GetKey(out);
}

std::unique_ptr<IResultResolver> GeoStreetResult::CreateResolver() {
    return std::make_unique<StreetResolver>(GetSource());
}

GeoResult* GeoStreetResult::Duplicate() {
    auto* copy = new (std::nothrow) GeoStreetResult();
    if (copy == nullptr) return nullptr;
    copy->Assign(*this);
    // The looked-up members are copied along with the sources, so the copy need not repeat
    // searches that have already succeeded.
    copy->elementIds_ = elementIds_;
    copy->streetRecord_ = streetRecord_;
    copy->elementRecord_ = elementRecord_;
    copy->nameRecord_ = nameRecord_;
    return copy;
}
