// Key lists built from key descriptions: the prefix, full-text and word-match comparators
// over records written by the keyed-record builder.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/mapdb/records/FieldComparator.h"
#include "engine/mapdb/records/FsrKeyComparator.h"
#include "tests/support/KeyedRecordBuilder.h"

namespace reckey {
namespace {

constexpr uint32_t kTextKind = 9;
constexpr uint32_t kNameLength = 24;

// A record of one 24-byte name at offset 4 behind a 32-bit id.
KeyedRecordBuilder NameRecord(const std::string& name, int32_t id = 7) {
    KeyedRecordBuilder b(4 + kNameLength);
    b.Number(4, 0, id).Text(4, kNameLength, name);
    return b;
}

int CompareNames(const FsrKeyComparatorPtr& list, const std::string& key, const std::string& record) {
    const auto k = NameRecord(key);
    const auto r = NameRecord(record);
    return list->Compare(k.Bytes().data(), k.Bytes().size(), r.Bytes().data(), r.Bytes().size());
}

TEST(RecordKeyComparatorTest, PrefixFullAndWordMatchResultsOverTextKeys) {
    const auto layout = NameRecord("");
    const RecordKeyField nameOnly[] = {layout.Keys()[1]};
    auto prefix = FsrKeyComparator::Build(1, nameOnly, 1, false);
    auto full = FsrKeyComparator::Build(1, nameOnly, 1, true);
    auto word = FsrKeyComparator::BuildWordMatch(nameOnly, 1);
    ASSERT_TRUE(prefix && full && word);
    struct Case {
        const char* key;
        const char* record;
        int prefix;
        int full;
        int word;
    };
    const Case cases[] = {
        {"Ber", "Berlin", 0, 0, 0},
        {"Ber", "Cottbus", 2, -1, 1},  // lower at the first letter: 2, not -1
        {"Bra", "Berlin", 1, 1, 1},
        {"Bea", "Berlin", -1, -1, 1},
        {"", "Berlin", 0, 0, 0},
        {"BER", "berlin", 0, 0, 0},      // table 1 ignores case
        {"Berlin", "Ber", 1, 1, 1},
        {"HAUS", "Rathausplatz", 2, -1, 0},
        {"MUELLER", "M\xFCller", -1, -1, 0},
        {"STRASSE", "Stra\xDF" "e", -1, -1, 0},
        {"STRASE", "Stra\xDF" "e", -1, -1, 0},
        {"STRASSE", "Strasse", 0, 0, 0},
        {"STRASE", "Strasse", -1, -1, 0},
        {"OELDE", "\xD6lde", 2, -1, 0},
        {"\xD6LDE", "Oelde", 1, 1, 0},
        {"HAUS", "", 1, 1, 1},
        {"HAUS", "Hus", -1, -1, 1},
        {"LDE", "Oelde", 2, -1, 0},  // found at "lde", not by skipping the e of "elde"
        {"EHAUS", "Haus", 2, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " / " + c.record);
        EXPECT_EQ(CompareNames(prefix, c.key, c.record), c.prefix);
        EXPECT_EQ(CompareNames(full, c.key, c.record), c.full);
        EXPECT_EQ(CompareNames(word, c.key, c.record), c.word);
    }
}

TEST(RecordKeyComparatorTest, NumbersOfEveryKindAndSixtyFourBitsHighWordFirst) {
    struct Case {
        uint32_t kind;
        uint64_t key;
        uint64_t record;
        uint32_t length;
        int expected;
    };
    const Case cases[] = {
        {0, 0xFF, 0x01, 1, -1}, {1, 0xFF, 0x01, 1, 1}, {2, 0x8000, 1, 2, -1}, {3, 0x8000, 1, 2, 1},
        {4, 0xFFFFFFFF, 0, 4, -1}, {5, 0xFFFFFFFF, 0, 4, 1},
        // high words decide before low words; kind 14 reads the high word signed
        {14, 0xFFFFFFFF00000000ull, 0x00000000FFFFFFFFull, 8, -1},
        {15, 0xFFFFFFFF00000000ull, 0x00000000FFFFFFFFull, 8, 1},
        {14, 0x0000000100000000ull, 0x00000000FFFFFFFFull, 8, 1},
        {15, 0x00000001FFFFFFFFull, 0x0000000200000000ull, 8, -1},
        {5, 9, 9, 4, 0},
    };
    for (const Case& c : cases) {
        // One byte in front so that the field is not aligned.
        const RecordKeyField key{c.kind, c.length, 1};
        auto list = FsrKeyComparator::Build(0, &key, 1, false);
        ASSERT_TRUE(list);
        uint8_t k[9] = {};
        uint8_t r[9] = {};
        std::memcpy(k + 1, &c.key, c.length);
        std::memcpy(r + 1, &c.record, c.length);
        EXPECT_EQ(list->Compare(k, 1 + c.length, r, 1 + c.length), c.expected) << c.kind;
        // Cut inside the field: nothing to compare, equal.
        EXPECT_EQ(list->Compare(k, c.length, r, 1 + c.length), 0) << c.kind;
    }
    const double a = -2.5, b = 1.0;
    const RecordKeyField d{7, 8, 0};
    auto doubles = FsrKeyComparator::Build(0, &d, 1, false);
    EXPECT_LT(doubles->Compare(reinterpret_cast<const uint8_t*>(&a), 8, reinterpret_cast<const uint8_t*>(&b), 8), 0);
}

TEST(RecordKeyComparatorTest, KeysBeyondTheRecordOrOutOfRangeDescriptions) {
    const auto layout = NameRecord("");
    auto list = FsrKeyComparator::Build(5, layout.Keys().data(), layout.Keys().size(), false);
    ASSERT_TRUE(list);
    const auto key = NameRecord("Zeil", 9);
    const uint8_t shortRecord[2] = {1, 2};
    // The first key (offset 0) lies beyond nothing, but the 2-byte record cuts the id.
    EXPECT_EQ(list->Compare(key.Bytes().data(), key.Bytes().size(), shortRecord, 2), 0);
    EXPECT_EQ(list->Compare(key.Bytes().data(), key.Bytes().size(), nullptr, 0), 0);
    // A key far outside every record compares equal and reads nothing there.
    const RecordKeyField far[] = {{kTextKind, 16, 1u << 30}};
    auto beyond = FsrKeyComparator::Build(0, far, 1, false);
    EXPECT_EQ(beyond->Compare(key.Bytes().data(), key.Bytes().size(), key.Bytes().data(), key.Bytes().size()), 0);
    // A text field longer than the record: compared as far as the record goes.
    const RecordKeyField longText[] = {{kTextKind, 4096, 4}};
    auto wide = FsrKeyComparator::Build(0, longText, 1, true);
    const auto other = NameRecord("Zeit", 9);
    EXPECT_EQ(wide->Compare(key.Bytes().data(), key.Bytes().size(), other.Bytes().data(), other.Bytes().size()), -1);

    const RecordKeyField bad[] = {{16, 4, 0}};
    EXPECT_FALSE(FsrKeyComparator::Build(0, bad, 1, false));
    EXPECT_FALSE(FsrKeyComparator::Build(7, layout.Keys().data(), 1, false));
    EXPECT_FALSE(FsrKeyComparator::Build(-1, layout.Keys().data(), 1, false));
}

TEST(RecordKeyComparatorTest, WordMatchComparesOnlyTheLastKeyAndTheSharedObjectsAreOne) {
    const auto layout = NameRecord("");
    auto word = FsrKeyComparator::BuildWordMatch(layout.Keys().data(), layout.Keys().size());
    // Different ids (the first key) do not matter.
    const auto key = NameRecord("platz", 1);
    const auto record = NameRecord("Rathausplatz", 2);
    EXPECT_EQ(word->Compare(key.Bytes().data(), key.Bytes().size(), record.Bytes().data(), record.Bytes().size()), 0);

    EXPECT_EQ(PrefixTextComparator(3), PrefixTextComparator(3));
    EXPECT_NE(PrefixTextComparator(3), FullTextComparator(3));
    EXPECT_EQ(NumericFieldComparator(9), nullptr);
    EXPECT_EQ(NumericFieldComparator(16), nullptr);
    EXPECT_NE(NumericFieldComparator(15), nullptr);
    EXPECT_EQ(PrefixTextComparator(7), nullptr);
}

}  // namespace
}  // namespace reckey
