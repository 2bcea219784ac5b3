/*
 * Describes a place by a place record, an area record or both, and compares places by id or
 * position. The order of the setters matters: SetAreaRecord drops the place record and the id, so
 * a result that needs both records gets the area record first. The map object comes from the place
 * record's element and is fetched when the record is set or, failing that, on a later read.
 */
#include "search/results/GeoPlaceResult.h"

#include <cmath>
#include <new>

#include "engine/routing/nearby/ResultAttributes.h"
#include "search/resolvers/PlaceResolver.h"
#include "search/results/OpenRecordLink.h"

void GeoPlaceResult::SetPlaceRecord(PlaceRecordPtr record) {
    placeRecord_ = std::move(record);
    ResultAttributes& attributes = *GeoResult::GetAttributes();
    if (!placeRecord_) {
        SetName(nullptr);
        SetInfoText(nullptr);
        AttachMapObject(nullptr);
        attributes.Remove(ResultAttributes::kPlaceFlags);
        return;
    }
    SetName(placeRecord_->name.c_str());
    SetInfoText(placeRecord_->info.c_str());
    placeId_ = placeRecord_->placeId;
    attributes.SetInt(ResultAttributes::kPlaceFlags, placeRecord_->flags);
    // Without a link the map object is left as it is; GetMapObject tries again if there is none.
    if (AddressRecordLink* link = OpenRecordLink(*this)) AttachMapObject(link->GetMapObject(placeRecord_->elementId));
}

void GeoPlaceResult::SetAreaRecord(AreaRecordPtr record) {
    areaRecord_ = std::move(record);
    placeRecord_.reset();
    placeId_ = -1;
    GeoResult::GetAttributes()->Remove(ResultAttributes::kPlaceFlags);
    SetName(areaRecord_ ? areaRecord_->name.c_str() : nullptr);
    SetInfoText(nullptr);
}

bool GeoPlaceResult::IsEqual(ISearchResult& other) {
    auto* place = dynamic_cast<GeoPlaceResult*>(&other);
    if (!GeoResult::IsEqual(other) || place == nullptr) return false;
    // Ids decide only when both places have one; a single -1 sends the comparison on to the
    // positions.
    if (placeId_ != -1 && place->placeId_ != -1) return placeId_ == place->placeId_;
    const GeoPoint mine = GetPosition();
    const GeoPoint theirs = place->GetPosition();
    // With x values 8.40000 and 8.40005 the difference 0.00005 is below the limit, with 8.40000
    // and 8.40010 it is not. Both coordinates must pass.
    return std::fabs(mine.x - theirs.x) < kSamePlaceDegrees && std::fabs(mine.y - theirs.y) < kSamePlaceDegrees;
}

IMapElementPtr GeoPlaceResult::GetMapObject() {
    if (!GeoResult::GetMapObject() && placeRecord_) {
        if (AddressRecordLink* link = OpenRecordLink(*this)) AttachMapObject(link->GetMapObject(placeRecord_->elementId));
    }
    return GeoResult::GetMapObject();
}

GeoResult* GeoPlaceResult::Duplicate() {
    auto* copy = new (std::nothrow) GeoPlaceResult();
    if (copy == nullptr) return nullptr;
    copy->Assign(*this);
    copy->areaRecord_ = areaRecord_;
    copy->placeRecord_ = placeRecord_;
    copy->placeId_ = placeId_;
    return copy;
}

std::unique_ptr<IResultResolver> GeoPlaceResult::CreateResolver() { return std::make_unique<PlaceResolver>(GetSource()); }
