#pragma once
// Compares a search key with a record (or a page index entry) field by field along the
// key fields of a record layout. Both are byte strings laid out like the record; a key
// may be shorter than the full key: the walk stops with "equal" at the first field that
// does not lie in both. Negative: the key sorts before the record; positive: after.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/mapdb/Forward.h"

class FieldComparator;

// One key of a key description as a file header states it.
struct RecordKeyField {
    uint32_t kind;    // FieldComparator.h: 0..7, 14, 15 numbers, 8..13 texts
    uint32_t length;  // bytes
    uint32_t offset;  // bytes from the record's start
};

class FsrKeyComparator {
public:
    // One key entry per described key, in order. Texts compare by collation table
    // collation (0..6): as a prefix without fullText, else whole, the folded table 6 then
    // giving way to the dictionary table 5. Null for a collation outside 0..6, a kind of 16
    // and above, or when out of memory.
    static FsrKeyComparatorPtr Build(int collation, const RecordKeyField* keys, size_t count, bool fullText);
    // Every key is a word to find anywhere in the record's text (the last key only).
    static FsrKeyComparatorPtr BuildWordMatch(const RecordKeyField* keys, size_t count);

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
        const FieldComparator* comparator;
        uint32_t offset;
        uint32_t size;
    };
    FsrKeyComparator() = default;

    std::vector<Entry> entries_;
    bool lastOnly_ = false;
};
