/*
 * Keeps a city's id, record, name and position in step, fetching what is missing through the open
 * record link. An id brings the name, and GetAttributes follows the id to a map object for the
 * position. GetKey depends on that lookup, while ParseKey restores the position but not the id.
 */
#include "search/results/GeoCityResult.h"

#include <new>

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "search/resolvers/CityResolver.h"
#include "search/results/OpenRecordLink.h"
#include "search/results/ResultKeyFields.h"

void GeoCityResult::SetRecord(CityRecordPtr record) {
    record_ = std::move(record);
    if (record_) {
        SetCityId(record_->cityId);
        SetInfoText(record_->text.c_str());
    } else {
        SetName(nullptr);
        SetInfoText(nullptr);
        // Written directly, because SetCityId has nothing to look up for -1.
        cityId_ = -1;
    }
}

void GeoCityResult::SetCityId(int32_t cityId) {
    cityId_ = cityId;
    if (cityId_ == -1) return;
    if (AddressRecordLink* link = OpenRecordLink(*this)) SetName(link->GetAreaName(cityId_).c_str());
}

// Ids 12 and 12 are equal whatever their info texts; 12 against -1 is decided by the texts alone.
bool GeoCityResult::IsEqual(ISearchResult& other) {
    auto* city = dynamic_cast<GeoCityResult*>(&other);
    if (!GeoResult::IsEqual(other) || city == nullptr) return false;
    if (cityId_ == -1 || city->cityId_ == -1) return InfoText() == city->InfoText();
    return cityId_ == city->cityId_;
}

// Goes from id to city record to map object and takes its first point. A position already present
// ends the work at once, while a failed lookup stores nothing and is tried again on the next call.
ResultAttributes* GeoCityResult::GetAttributes() {
    ResultAttributes* attributes = GeoResult::GetAttributes();
    if (attributes->Has(ResultAttributes::kPosition) || cityId_ == -1) return attributes;
    AddressRecordLink* link = OpenRecordLink(*this);
    if (link == nullptr) return attributes;
    const CityRecordPtr record = link->GetCityRecord(cityId_);
    if (!record) return attributes;
    const IMapElementPtr element = link->GetMapObject(record->mapObjectId);
    if (!element) return attributes;
    SetMapObject(element);
    if (element->GetPointCount() > 0) attributes->SetPoint(ResultAttributes::kPosition, element->GetPoint(0));
    return attributes;
}

void GeoCityResult::GetKey(std::wstring& out) {
    GeoPoint position;
    (void)GetAttributes()->GetPoint(ResultAttributes::kPosition, position);
    // The position field follows the base fields, the order in which ParseKey reads them.
    GeoResult::GetKey(out);
    AppendPointField(out, position);
}

const wchar_t* GeoCityResult::ParseKey(const wchar_t* text) {
    cityId_ = -1;
    GeoPoint position;
    const wchar_t* end = ReadPointField(GeoResult::ParseKey(text), position);
    // A zero in either coordinate counts as no position, so x 0 with y 51 is not stored.
    if (end != nullptr && position.x != 0.0f && position.y != 0.0f) {
        GeoResult::GetAttributes()->SetPoint(ResultAttributes::kPosition, position);
    }
    return end;
}

GeoResult* GeoCityResult::Duplicate() {
    auto* copy = new (std::nothrow) GeoCityResult();
    if (copy == nullptr) return nullptr;
    copy->Assign(*this);
    copy->cityId_ = cityId_;
    copy->record_ = record_;
    return copy;
}

std::unique_ptr<IResultResolver> GeoCityResult::CreateResolver() { return std::make_unique<CityResolver>(GetSource()); }
