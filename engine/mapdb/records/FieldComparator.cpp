/*
 * Compares a search key with a record field, as a number, as text by a weight table, or as a text
 * fragment found anywhere in the field. The lookup functions return shared, stateless comparators
 * that live as long as the program, so callers must not delete them. In all of them 0 means that
 * the key matches, which for texts includes a record that goes on after the key has ended.
 */
#include "engine/mapdb/records/FieldComparator.h"

#include <array>
#include <cstring>

#include "engine/mapdb/records/CollationTables.h"

namespace {

constexpr int kFoldTable = 6;

template <class T>
int Order(T a, T b) {
    // Uses only the less-than operator, so a floating-point NaN counts as equal to everything.
    return a < b ? -1 : (b < a ? 1 : 0);
}

template <class T>
class NumberComparator final : public FieldComparator {
public:
    int Compare(const uint8_t* key, size_t keyLength, const uint8_t* record, size_t recordLength) const override {
        // A part too short for the type counts as a match, and no bytes are read from it.
        if (keyLength < sizeof(T) || recordLength < sizeof(T)) return 0;
        T k;
        T r;
        std::memcpy(&k, key, sizeof k);  // little-endian host, any alignment
        std::memcpy(&r, record, sizeof r);
        return Order(k, r);
    }
};

// Character i of a part; past its end the text has ended.
inline uint8_t FieldComparatorAt(const uint8_t* p, size_t length, size_t i) { return i < length ? p[i] : 0; }

int CompareTextFrom(const int32_t* table, size_t from, const uint8_t* k, size_t kLength, const uint8_t* r,
                    size_t rLength) {
    // The key's end decides: "BER" matches "BERLIN". If the record ends first, its missing
    // characters weigh as code 0, so with table 0 the key "BERLIN" sorts after "BER".
    for (size_t i = from; i < kLength && k[i] != 0; ++i) {
        const int32_t wk = table[k[i]];
        const int32_t wr = table[FieldComparatorAt(r, rLength, i)];
        if (wk != wr) return wk < wr ? -1 : 1;
    }
    return 0;
}

class FullComparator final : public FieldComparator {
public:
    explicit FullComparator(int table) : table_(CollationTable(table)) {}
    int Compare(const uint8_t* key, size_t keyLength, const uint8_t* record, size_t recordLength) const override {
        return CompareTextFrom(table_, 0, key, keyLength, record, recordLength);
    }

private:
    const int32_t* table_;
};

class PrefixComparator final : public FieldComparator {
public:
    explicit PrefixComparator(int table) : table_(CollationTable(table)) {}
    int Compare(const uint8_t* key, size_t keyLength, const uint8_t* record, size_t recordLength) const override {
        if (keyLength == 0 || key[0] == 0) return 0;
        const int32_t wk = table_[key[0]];
        const int32_t wr = table_[FieldComparatorAt(record, recordLength, 0)];
        // A difference in the first character gives 2 when the key is lower and 1 when it is
        // higher, while later ones give -1 or 1. The sign alone therefore does not tell the order.
        if (wk != wr) return wk < wr ? 2 : 1;
        return CompareTextFrom(table_, 1, key, keyLength, record, recordLength);
    }

private:
    const int32_t* table_;
};

// One text as the word match walks it: bounded by its part, folded through the fold table.
struct FoldedText {
    const uint8_t* p;
    size_t length;
    const int32_t* fold;
    // Gives 0 both past the end and at a terminator, so the loops below need no length checks.
    int32_t operator[](size_t i) const { return i < length && p[i] != 0 ? fold[p[i]] : 0; }
    // An E after A, O or U, or an S after an S: the second letter of a transcription.
    bool IsTranscription(size_t i) const {
        if (i == 0) return false;
        const int32_t c = (*this)[i];
        const int32_t before = (*this)[i - 1];
        if (c == 'E') return before == 'A' || before == 'O' || before == 'U';
        return c == 'S' && before == 'S';
    }
};

// Tests whether the whole key matches from this position, skipping the second letter of a
// transcription on either side. For the key "MÜLLER" and the record "MUELLER", M and U match, the
// record's E after U is skipped, and the rest matches letter by letter.
bool MatchesAt(const FoldedText& key, const FoldedText& record, size_t start) {
    size_t i = 0;
    size_t j = start;
    bool matched = false;
    while (key[i] != 0 && record[j] != 0) {
        // Nothing is skipped before a first letter has matched, so a match cannot begin by passing
        // over an E or S.
        if (matched) {
            if (key.IsTranscription(i)) {
                ++i;
                continue;
            }
            if (j > start && record.IsTranscription(j)) {
                ++j;
                continue;
            }
        }
        if (key[i] != record[j]) return false;
        ++i;
        ++j;
        matched = true;
    }
    // The record may go on, but a key with letters left over has not matched.
    return key[i] == 0;
}

// Tells only match (0) from no match (1) and gives no order, so it cannot guide a sorted search.
// Each position of the record is tried, not just word starts: "HOF" is found in "BAHNHOF". An
// empty or null key matches everything.
class WordComparator final : public FieldComparator {
public:
    int Compare(const uint8_t* key, size_t keyLength, const uint8_t* record, size_t recordLength) const override {
        const int32_t* fold = CollationTable(kFoldTable);
        const FoldedText k{key, key == nullptr ? 0 : keyLength, fold};
        const FoldedText r{record, record == nullptr ? 0 : recordLength, fold};
        if (k[0] == 0) return 0;
        for (size_t start = 0; r[start] != 0; ++start) {
            if (MatchesAt(k, r, start)) return 0;
        }
        return 1;
    }
};

template <class C>
struct TextComparators {
    // Item i has to be built with table i, since the lookups below index by table number.
    std::array<C, kCollationTableCount> items{C(0), C(1), C(2), C(3), C(4), C(5), C(6)};
};

}  // namespace

const FieldComparator* NumericFieldComparator(uint32_t kind) {
    static const NumberComparator<int8_t> s8;
    static const NumberComparator<uint8_t> u8;
    static const NumberComparator<int16_t> s16;
    static const NumberComparator<uint16_t> u16;
    static const NumberComparator<int32_t> s32;
    static const NumberComparator<uint32_t> u32;
    static const NumberComparator<float> f32;
    static const NumberComparator<double> f64;
    // Low word first in the field: on a little-endian host the 64-bit value compares high
    // words first (signed for kind 14), then the low words unsigned.
    static const NumberComparator<int64_t> s64;
    static const NumberComparator<uint64_t> u64;
    // The position is the key kind. Kinds 8 to 13 have no numeric comparator and give null, as
    // does a kind beyond the table.
    static const FieldComparator* const kByKind[kKeyKindCount] = {&s8,     &u8,     &s16,    &u16,    &s32,   &u32,
                                                                  &f32,    &f64,    nullptr, nullptr, nullptr, nullptr,
                                                                  nullptr, nullptr, &s64,    &u64};
    return kind < kKeyKindCount ? kByKind[kind] : nullptr;
}

// The comparator dereferences its table unchecked, so an index outside the tables is turned away
// here with null.
const FieldComparator* PrefixTextComparator(int table) {
    static const TextComparators<PrefixComparator> kShared;
    if (table < 0 || table >= kCollationTableCount) return nullptr;
    return &kShared.items[static_cast<size_t>(table)];
}

const FieldComparator* FullTextComparator(int table) {
    static const TextComparators<FullComparator> kShared;
    if (table < 0 || table >= kCollationTableCount) return nullptr;
    return &kShared.items[static_cast<size_t>(table)];
}

const FieldComparator* WordMatchComparator() {
    static const WordComparator kShared;
    return &kShared;
}
