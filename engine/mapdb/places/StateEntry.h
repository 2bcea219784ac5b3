#pragma once
// A federal state of the name index: its record is found in the state name file under its
// country's record, and its rectangle is the owner's state value at that record.
#include "engine/mapdb/places/PlaceEntry.h"

class StateEntry : public PlaceEntry {
public:
    // number: (country number << 8) | state number. Null when out of memory.
    static PlaceEntryPtr Create(const INameIndexOwner* owner, std::wstring displayName, std::wstring secondName,
                                uint16_t number, uint16_t nameCode);

    // All zero when no list holds the state.
    GeoRectMicro GetRect() const override;
    int32_t GetRecordOffset() const override;

private:
    using PlaceEntry::PlaceEntry;
};
