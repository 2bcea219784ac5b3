#pragma once
// A country of the name index: its rectangle comes from the owner by country number, its
// record from the country list of the owner's country name file.
#include "engine/mapdb/places/PlaceEntry.h"

class CountryEntry : public PlaceEntry {
public:
    // Null when out of memory.
    static PlaceEntryPtr Create(const INameIndexOwner* owner, std::wstring displayName, std::wstring secondName,
                                uint16_t number, uint16_t nameCode);

    GeoRectMicro GetRect() const override;
    int32_t GetRecordOffset() const override;

private:
    using PlaceEntry::PlaceEntry;
};
