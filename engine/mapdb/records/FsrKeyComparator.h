#pragma once
// Compares a search key with a record (or a page index entry) field by field along the
// key fields of a record layout. Both are byte strings laid out like the record; a key
// may be shorter than the full key: the walk stops with "equal" at the first field that
// does not lie in both. Negative: the key sorts before the record; positive: after.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/mapdb/Forward.h"

class FsrKeyComparator {
public:
    // Texts compare by collation table compareKind (0..6). Without the collation flag a
    // text key compares as a prefix of the record's text; with it against the whole text,
    // the folded table 6 then giving way to the dictionary table 5. Null for a kind
    // outside 0..6 or when out of memory.
    static FsrKeyComparatorPtr Create(const FsrFieldList& fields, int compareKind, bool collationFlag);
    // Compares only the last key field, as the comparator of (compareKind, flag 0) would.
    static FsrKeyComparatorPtr CreateLastField(const FsrFieldList& fields, int compareKind);

    int Compare(const uint8_t* key, size_t keyLength, const uint8_t* record, size_t recordLength) const;

private:
    struct Entry {
        uint16_t type;
        uint32_t offset;
        uint32_t size;
        const int32_t* table;  // texts only
    };
    FsrKeyComparator() = default;
    static int CompareField(const Entry& e, const uint8_t* key, size_t keyLength, const uint8_t* record,
                            size_t recordLength);

    std::vector<Entry> entries_;
    bool lastOnly_ = false;
};
