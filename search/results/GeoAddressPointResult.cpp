/*
 * Ties an address point to its position record in two ways. SetRecord fills name, info text, map
 * object and position from a given record. GetRecord goes the other way for a point that has only
 * a position and a house number as parent: it collects the street's records of that number and
 * picks the one that fits.
 */
#include "search/results/GeoAddressPointResult.h"

#include <new>
#include <vector>

#include "engine/addressdb/housenumbers/HouseNumber.h"
#include "engine/addressdb/streetquery/StreetPositionResult.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "foundation/geo/GeoDistance.h"
#include "search/resolvers/StreetChildResolver.h"
#include "search/results/GeoHouseNumberResult.h"
#include "search/results/GeoStreetElementResult.h"
#include "search/results/GeoStreetResult.h"
#include "search/results/MapObjectLookup.h"
#include "search/results/OpenRecordLink.h"

void GeoAddressPointResult::SetRecord(StreetPositionResultPtr record) {
    record_ = std::move(record);
    if (!record_) {
        SetMapObject(nullptr);
        SetName(nullptr);
        SetInfoText(nullptr);
        SetPosition(0.0f, 0.0f);
        return;
    }
    // Without an open link the map object and info text become null, but name and position still
    // come from the record.
    AddressRecordLink* link = OpenRecordLink(*this);
    const IMapElementPtr element = link != nullptr ? LookUpMapObject(*link, record_->GetElementId()) : nullptr;
    SetMapObject(element);
    SetInfoText(element ? element->GetPostalCode() : nullptr);
    SetName(record_->GetName().c_str());
    SetPosition(record_->GetPosition().x, record_->GetPosition().y);
}

// Outside a house number parent nothing is looked up. A search without a match leaves record_
// null, so the next call searches again.
StreetPositionResultPtr GeoAddressPointResult::GetRecord() {
    const GeoResultPtr parent = GetParent();
    if (record_ || !parent || parent->GetKind() != GeoHouseNumberResult::kKind) return record_;
    const HouseNumber number = HouseNumber::Parse(parent->Name().c_str());
    std::vector<StreetPositionResultPtr> candidates;
    // The street element is preferred; when one exists but has no record, the whole street is not
    // tried instead.
    if (const GeoResultPtr element = FindAncestor(parent, GeoStreetElementResult::kKind)) {
        const StreetRecordPtr& record = static_cast<GeoStreetElementResult&>(*element).GetRecord();
        if (record) candidates = record->GetAddressRecords(number, StreetRecord::kMaxAddressRecords);
    } else if (const GeoResultPtr street = FindAncestor(parent, GeoStreetResult::kKind)) {
        if (const StreetRecordPtr record = static_cast<GeoStreetResult&>(*street).GetStreetRecord()) {
            candidates = record->GetAddressRecords(number, StreetRecord::kMaxAddressRecords);
        }
    }
    // A single candidate is taken without comparing positions. record_ is assigned directly
    // because SetRecord would overwrite the point's own name, texts and position.
    if (candidates.size() == 1) {
        record_ = candidates.front();
    } else if (candidates.size() > 1) {
        const GeoPoint own = GetPosition();
        for (const StreetPositionResultPtr& candidate : candidates) {
            // The first candidate in range wins, not the nearest: with distances of 4.0, 1.2 and
            // 0.3 metres the second is taken.
            if (candidate && GeoDistanceFlat(candidate->GetPosition(), own.x, own.y) <= kSamePointMetres) {
                record_ = candidate;
                break;
            }
        }
    }
    return record_;
}

std::unique_ptr<IResultResolver> GeoAddressPointResult::CreateResolver() {
    return std::make_unique<StreetChildResolver>(GetSource());
}

GeoResult* GeoAddressPointResult::Duplicate() {
    auto* copy = new (std::nothrow) GeoAddressPointResult();
    if (copy == nullptr) return nullptr;
    copy->Assign(*this);
    // Assign does not reach this class's own field; with it copied, the duplicate needs no lookup.
    copy->record_ = record_;
    return copy;
}
