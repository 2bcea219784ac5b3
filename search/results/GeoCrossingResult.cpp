/*
 * Holds a crossing as a crossing record or as a name record, and turns the second form into the
 * first on demand. Both setters begin with Reset, so neither leaves the other's record behind.
 * GetCrossingRecord needs a place and a street among the result's ancestors, because it searches
 * the address view with their records; a single hit goes through SetCrossingRecord like one set
 * directly. GetPosition runs that lookup before it reads the stored position.
 */
#include "search/results/GeoCrossingResult.h"

#include <new>
#include <vector>

#include "engine/addressdb/results/IAddressEntry.h"
#include "engine/addressdb/streetquery/CrossingObject.h"
#include "engine/addressdb/view/IAddressView.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "search/resolvers/StreetChildResolver.h"
#include "search/results/GeoPlaceResult.h"
#include "search/results/GeoStreetResult.h"
#include "search/results/MapObjectLookup.h"
#include "search/results/OpenRecordLink.h"

void GeoCrossingResult::Reset() {
    crossingRecord_ = nullptr;
    nameRecord_ = nullptr;
    SetMapObject(nullptr);
    SetName(nullptr);
    SetInfoText(nullptr);
    SetPosition(0.0f, 0.0f);
    GeoResult::GetAttributes()->SetInt(ResultAttributes::kCrossingKnown, 0);
}

void GeoCrossingResult::SetCrossingRecord(CrossingObjectPtr record) {
    Reset();
    crossingRecord_ = std::move(record);
    if (crossingRecord_) {
        // Without a link the map object and info text stay empty, but name and position still come
        // from the record.
        if (AddressRecordLink* link = OpenRecordLink(*this)) {
            // The crossing street's element stands for the crossing.
            const IMapElementPtr element = LookUpMapObject(*link, crossingRecord_->SecondElement());
            SetMapObject(element);
            if (element && element->GetPostalCode() != nullptr) SetInfoText(element->GetPostalCode());
        }
        SetName(crossingRecord_->SecondName().c_str());
        const GeoPoint p = crossingRecord_->Position();
        SetPosition(p.x, p.y);
    }
    GeoResult::GetAttributes()->SetInt(ResultAttributes::kCrossingKnown, crossingRecord_ ? 1 : 0);
}

void GeoCrossingResult::SetNameRecord(AddressEntryPtr record) {
    Reset();
    nameRecord_ = std::move(record);
    SetName(nameRecord_ ? nameRecord_->Name().c_str() : nullptr);
}

CrossingObjectPtr GeoCrossingResult::GetCrossingRecord() {
    // A known crossing record is returned as it is; a result with neither record returns null
    // without a search.
    if (crossingRecord_ || !nameRecord_) return crossingRecord_;
    AddressRecordLink* link = OpenRecordLink(*this);
    IAddressView* view = link != nullptr ? link->GetAddressView() : nullptr;
    if (view == nullptr) return nullptr;
    // These handles stay in scope because place and street below are bare pointers into the
    // results they hold.
    const GeoResultPtr placeResult = FindAncestor(GetParent(), GeoPlaceResult::kKind);
    const GeoResultPtr streetResult = FindAncestor(GetParent(), GeoStreetResult::kKind);
    auto* place = dynamic_cast<GeoPlaceResult*>(placeResult.Get());
    auto* street = dynamic_cast<GeoStreetResult*>(streetResult.Get());
    // The search takes the entry of the area record, so a place that was given only a place record
    // ends in null here.
    if (place == nullptr || street == nullptr || !place->GetAreaRecord() || !place->GetAreaRecord()->entry ||
        !street->GetNameRecord()) {
        return nullptr;
    }
    std::vector<CrossingObject> found;
    bool any = false;
    if (view->GetCrossingsInPlace(street->GetNameRecord(), nameRecord_, place->GetAreaRecord()->entry, found, any) &&
        any && found.size() == 1) {
        // SetCrossingRecord resets the result, so the name record is gone afterwards and the next
        // call returns at the first check. With two hits nothing is stored, null is returned and a
        // later call searches again.
        SetCrossingRecord(CrossingObjectPtr(new (std::nothrow) CrossingObject(found.front())));
    }
    return crossingRecord_;
}

std::pair<int32_t, int32_t> GeoCrossingResult::GetNamePosition() const { return NameRecordPosition(nameRecord_); }

GeoPoint GeoCrossingResult::GetPosition() {
    (void)GetCrossingRecord();
    return StoredPosition(*this);
}

void GeoCrossingResult::SetPosition(float x, float y) { StorePosition(*this, x, y); }

ResultAttributes* GeoCrossingResult::GetAttributes() {
    ResultAttributes* attributes = GeoResult::GetAttributes();
    if (!attributes->Has(ResultAttributes::kCrossingKnown)) {
        attributes->SetInt(ResultAttributes::kCrossingKnown, GetCrossingRecord() ? 1 : 0);
    }
    return attributes;
}

std::unique_ptr<IResultResolver> GeoCrossingResult::CreateResolver() {
    return std::make_unique<CrossingResolver>(GetSource());
}

GeoResult* GeoCrossingResult::Duplicate() {
    auto* copy = new (std::nothrow) GeoCrossingResult();
    if (copy == nullptr) return nullptr;
    copy->Assign(*this);
    // The records are copied directly, since the setters would run Reset on the copy and wipe its
    // name and position.
    copy->crossingRecord_ = crossingRecord_;
    copy->nameRecord_ = nameRecord_;
    return copy;
}
