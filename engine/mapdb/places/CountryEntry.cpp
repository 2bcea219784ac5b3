/*
 * Creates country entries and answers their rectangle and record offset through the owning name
 * index, falling back to a zero rectangle or -1 without an owner.
 */
#include "engine/mapdb/places/CountryEntry.h"

#include <new>

#include "engine/mapdb/areas/AreaTree.h"
#include "engine/mapdb/places/INameIndexOwner.h"

PlaceEntryPtr CountryEntry::Create(const INameIndexOwner* owner, std::wstring displayName, std::wstring secondName,
                                   uint16_t number, uint16_t nameCode) {
    return PlaceEntryPtr(
        new (std::nothrow) CountryEntry(owner, std::move(displayName), std::move(secondName), number, nameCode));
}

GeoRectMicro CountryEntry::GetRect() const {
    return owner_ != nullptr ? owner_->CountryRectangle(GetEntryNumber()) : GeoRectMicro{};
}

int32_t CountryEntry::GetRecordOffset() const {
    const int32_t cached = CachedRecordOffset();
    if (cached != -1) return cached;
    const AreaTree* file = owner_ != nullptr ? owner_->GetCountryNameFile() : nullptr;
    // This -1 is returned without going through KeepRecordOffset, so a later call tries again once
    // the name file is open.
    if (file == nullptr || !file->IsOpen()) return -1;
    return KeepRecordOffset(FindNumberedMember(*file, kListPosition, GetEntryNumber()));
}
