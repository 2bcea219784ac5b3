#pragma once
// Compares one field of a search key with the same field of a record. Each part is the
// field's bytes as far as they lie inside the key or record (a text ends at its NUL or at
// the end of its part). Negative: the key sorts first; positive: after. The comparators
// are shared objects, made once and never freed, so key lists hold plain pointers and
// comparing allocates nothing.
#include <cstddef>
#include <cstdint>

class FieldComparator {
public:
    virtual ~FieldComparator() = default;
    virtual int Compare(const uint8_t* key, size_t keyLength, const uint8_t* record, size_t recordLength) const = 0;
};

// Key kinds of the key descriptions of keyed record files.
constexpr uint32_t kKeyKindCount = 16;
inline bool IsTextKeyKind(uint32_t kind) { return kind >= 8 && kind <= 13; }

// The numeric kinds 0..7, 14 and 15; null for a text kind or a kind of 16 and above. A
// number only partly inside a part compares equal.
const FieldComparator* NumericFieldComparator(uint32_t kind);
// A key text as a prefix of the record's text. A first character that weighs lower than
// the record's gives 2 (not -1), so that a caller tells "sorts before at the first
// letter" from a later difference; higher gives 1; an empty key equals every record.
// Tables 0..6, null otherwise.
const FieldComparator* PrefixTextComparator(int table);
// A key text against the record's text up to the key's end: -1, 0 or 1. Tables 0..6.
const FieldComparator* FullTextComparator(int table);
// 0 when the key's word occurs anywhere in the record's text, ignoring case, accents and
// the German transcriptions (ae, oe, ue, ss); 1 otherwise. An empty key matches.
const FieldComparator* WordMatchComparator();
