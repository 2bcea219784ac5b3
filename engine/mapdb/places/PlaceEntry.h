#pragma once
// A country or federal state as the name index hands it to the search layer: its names,
// its number and name code, its rectangle and the offset of its record in the index's name
// file. The accessors are in the order of the entries' interface slots.
#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/mapdb/places/NameFileIterator.h"
#include "foundation/geo/GeoRectMicro.h"
#include "foundation/pointers/RefCntPtr.h"

class INameIndexOwner;

class PlaceEntry {
public:
    virtual ~PlaceEntry() = default;
    PlaceEntry(const PlaceEntry&) = delete;
    PlaceEntry& operator=(const PlaceEntry&) = delete;

    virtual const std::wstring& GetDisplayName() const { return displayName_; }
    virtual const std::wstring& GetSecondName() const { return secondName_; }
    virtual uint16_t GetNameCode() const { return nameCode_; }
    // All zero when the owner does not know it.
    virtual GeoRectMicro GetRect() const = 0;
    // The file position of the entry's record in the owner's name file, times 2; -1 when
    // no list holds the entry. Found once and kept; -1 is looked for again on every call.
    virtual int32_t GetRecordOffset() const = 0;
    // A country number, or for a state (country number << 8) | state number.
    virtual uint16_t GetEntryNumber() const { return number_; }

protected:
    // Where a name file's list of countries lies.
    static constexpr int32_t kListPosition = 0;

    PlaceEntry(const INameIndexOwner* owner, std::wstring displayName, std::wstring secondName, uint16_t number,
               uint16_t nameCode)
        : owner_(owner),
          displayName_(std::move(displayName)),
          secondName_(std::move(secondName)),
          number_(number),
          nameCode_(nameCode) {}

    // The member of the list record at listPosition whose text is the number in decimal.
    // Ended when none is, or when the list record or a member before the match cannot be
    // read: a damaged list is not guessed past.
    static NameFileIterator FindNumberedMember(const AreaTree& file, int32_t listPosition, uint32_t number);
    // Keeps and answers the offset of the record the iterator is on (-1 when ended).
    int32_t KeepRecordOffset(const NameFileIterator& record) const;
    int32_t CachedRecordOffset() const { return recordOffset_.load(std::memory_order_relaxed); }

    const INameIndexOwner* owner_;

private:
    std::wstring displayName_;
    std::wstring secondName_;
    uint16_t number_;
    uint16_t nameCode_;
    // Entries are shared between threads; two that race compute the same value.
    mutable std::atomic<int32_t> recordOffset_{-1};
};

using PlaceEntryPtr = quor::RefCntPtr<PlaceEntry>;
