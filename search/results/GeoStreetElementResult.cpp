/*
 * Presents one street record as a search result. SetRecord copies the texts at once but leaves the
 * position to be looked up by the first GetPosition or GetAttributes, which keep it in the
 * position attribute. These two read that attribute through GeoResult::GetAttributes, since the
 * override would lead back into GetPosition without end. GetKey prefers the map element's shape to
 * the stored position.
 */
#include "search/results/GeoStreetElementResult.h"

#include <new>
#include <vector>

#include "engine/addressdb/housenumbers/HouseNumber.h"
#include "engine/addressdb/streetquery/StreetPositionResult.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "search/resolvers/StreetResolvers.h"
#include "search/results/MapObjectLookup.h"
#include "search/results/OpenRecordLink.h"
#include "search/results/ResultKeyFields.h"

void GeoStreetElementResult::SetRecord(StreetRecordPtr record) {
    record_ = std::move(record);
    if (!record_) {
        SetInfoText(nullptr);
        SetName(nullptr);
        SetMapObject(nullptr);
        return;
    }
    SetInfoText(record_->GetInfoText().c_str());
    SetName(record_->GetName().c_str());
    if (AddressRecordLink* link = OpenRecordLink(*this)) SetMapObject(LookUpMapObject(*link, record_->GetElementId()));
    // Zeros remove the position attribute, so the next read asks the new record instead of
    // returning the place of the previous one.
    SetPosition(0.0f, 0.0f);
}

GeoPoint GeoStreetElementResult::GetPosition() {
    if (!GeoResult::GetAttributes()->Has(ResultAttributes::kPosition) && record_) {
        const std::vector<StreetPositionResultPtr> found =
            record_->GetAddressRecords(HouseNumber{}, StreetRecord::kMaxAddressRecords);
        // When nothing is found the attribute stays absent: this call returns (0, 0) and the next
        // one searches again.
        if (!found.empty() && found.front()) {
            const GeoPoint p = found.front()->GetPosition();
            SetPosition(p.x, p.y);
        }
    }
    return StoredPosition(*this);
}

void GeoStreetElementResult::SetPosition(float x, float y) { StorePosition(*this, x, y); }

ResultAttributes* GeoStreetElementResult::GetAttributes() {
    if (!GeoResult::GetAttributes()->Has(ResultAttributes::kPosition)) (void)GetPosition();
    return GeoResult::GetAttributes();
}

void GeoStreetElementResult::GetKey(std::wstring& out) {
    GeoPoint point;
    if (!record_) {
        point = GetPosition();
    } else if (AddressRecordLink* link = OpenRecordLink(*this)) {
        std::vector<GeoPoint> shape;
        const IMapElementPtr element = LookUpMapObject(*link, record_->GetElementId());
        if (element && element->GetPoints(shape) && !shape.empty()) {
            // A first segment from (8.0, 50.0) to (8.2, 50.4) gives (8.1, 50.2); later points of
            // the shape do not matter.
            point = shape.size() == 1 ? shape[0]
                                      : GeoPoint{(shape[0].x + shape[1].x) * 0.5f, (shape[0].y + shape[1].y) * 0.5f};
        }
    } else {
        // The map cannot be asked: the position the result knows.
        point = GetPosition();
    }
    GeoResult::GetKey(out);
    AppendPointField(out, point);
}

std::unique_ptr<IResultResolver> GeoStreetElementResult::CreateResolver() {
    return std::make_unique<StreetElementResolver>(GetSource());
}

GeoResult* GeoStreetElementResult::Duplicate() {
    auto* copy = new (std::nothrow) GeoStreetElementResult();
    if (copy == nullptr) return nullptr;
    copy->Assign(*this);
    // The record is a member of this class, so it is copied here, after the base part.
    copy->record_ = record_;
    return copy;
}
