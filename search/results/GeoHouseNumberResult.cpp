/*
 * Takes its name from one house-number record of the address index and shares that record with its
 * duplicates.
 */
#include "search/results/GeoHouseNumberResult.h"

#include <new>

#include "engine/addressdb/results/IAddressEntry.h"
#include "search/resolvers/StreetChildResolver.h"

void GeoHouseNumberResult::SetRecord(AddressEntryPtr record) {
    record_ = std::move(record);
    // Clearing comes before the name is set, so a null record leaves an empty result.
    SetMapObject(nullptr);
    SetName(nullptr);
    SetInfoText(nullptr);
    if (record_) SetName(record_->Name().c_str());
}

int32_t GeoHouseNumberResult::GetHouseNumberId() const {
    // A record whose id pointer is null is treated like a missing record.
    if (!record_ || record_->Id() == nullptr) return -1;
    return static_cast<int32_t>(record_->Id()[0]);
}

std::unique_ptr<IResultResolver> GeoHouseNumberResult::CreateResolver() {
    return std::make_unique<StreetChildResolver>(GetSource());
}

GeoResult* GeoHouseNumberResult::Duplicate() {
    auto* copy = new (std::nothrow) GeoHouseNumberResult();
    if (copy == nullptr) return nullptr;
    copy->Assign(*this);
    copy->record_ = record_;
    return copy;
}
