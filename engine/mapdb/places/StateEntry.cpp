/*
 * Finds a state's record in two steps, first the country in the file's top list, then the state in
 * that country's own member list. GetRect builds on GetRecordOffset, whose first success is cached
 * in the base class.
 */
#include "engine/mapdb/places/StateEntry.h"

#include <new>

#include "engine/mapdb/areas/AreaTree.h"
#include "engine/mapdb/places/INameIndexOwner.h"

PlaceEntryPtr StateEntry::Create(const INameIndexOwner* owner, std::wstring displayName, std::wstring secondName,
                                 uint16_t number, uint16_t nameCode) {
    return PlaceEntryPtr(
        new (std::nothrow) StateEntry(owner, std::move(displayName), std::move(secondName), number, nameCode));
}

GeoRectMicro StateEntry::GetRect() const {
    const int32_t offset = GetRecordOffset();
    if (offset == -1 || owner_ == nullptr) return GeoRectMicro{};
    return owner_->ReadStateRect(offset);
}

int32_t StateEntry::GetRecordOffset() const {
    const int32_t cached = CachedRecordOffset();
    if (cached != -1) return cached;
    const AreaTree* file = owner_ != nullptr ? owner_->GetStateNameFile() : nullptr;
    if (file == nullptr || !file->IsOpen()) return -1;
    const NameFileIterator country = FindNumberedMember(*file, kListPosition, GetEntryNumber() >> 8);
    if (!country.IsValid()) return -1;
    // The state's text is the whole number, not its low byte: entry 0x0305 is looked up as country
    // "3" and then as member "773".
    return KeepRecordOffset(FindNumberedMember(*file, country.Position(), GetEntryNumber()));
}
